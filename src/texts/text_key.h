#pragma once
// Keys of the translatable text table, in the table's order; each edition writes its texts beside these
// keys (texts/text_table.h).

#include <cstddef>

namespace tarvo {

enum class TextKey : std::size_t {
  SAboutCaption,
  SCaptionLong,
  SCaptionShort,
  SOpenXplTitle,
  SOpenSxpTitle,
  SXplFilter,
  SSxpFilter,
  SFunction1,
  SFunction2,
  SFunction3,
  SFunction4,
  SFunction5,
  SFunction6,
  SFunction7,
  SFunction8,
  SReadInfoButton,
  SBinaryCaption,
  SCopyButton,
  SStartHint,
  SEnterCodingFirst,
  STranslationCredit,
  SMakerSite,
  SFreeUseNotice,
  SNotLongCoding,
  SByteTooLong,
  SReadInfoHint,
  SCheckBoxHint,
  SByteFieldHint,
  SCodingFieldHint,
  SCopyHint,
  SExampleSiteCaption,
  SExampleSiteUrl,
  SMakerPageUrl,
  SExampleHint,
  SDecimalHint,
  SBinaryHint,
  SXplError,
  SSxpErrorAtLine,
  SVersionLabel,
  SUseShortDigits,
  SFromDiagTool,
  STransferButton,
  SHelpFile,
  SNotFound,
  // Added for values that do not fit a byte.
  SValueOutOfRange,
  // A bit field of a short coding holds one digit.
  SBitFieldDigit,
  // The check before a hand-over, and the coding log.
  SCheckOddLength,
  SCheckNotHex,
  SCheckByteCount,
  SCheckNotDecimal,
  SCheckQuestion,
  SLogColumns,
  SLogFailed,
  // The changes against the original coding.
  SChangesButton,
  SChangesTitle,
  SRevertButton,
  SRevertAllButton,
  SNoChanges,
  SChangeAlreadyGone,
  SChangesHint,
  // The overview and its search.
  SOverviewTitle,
  SSearchHint,
  // The platform's technical messages: the integer conversion ("%s" stands for the text) and files.
  SNotAnInteger,
  SCannotCreateFile,
  SCannotWriteFile,
  SCannotOpenFile,
  SCannotReadFile,
  SCannotReplaceFile,
  SReasonAccessDenied,
  SReasonNotFound,
  SReasonDiskFull,
  SReasonIsFolder,
  // Another program held the clipboard through every try of a hand-over.
  SClipboardBusy,
  // Parameters in label files: a value without a name, a faulty parameter.
  SUnknownValue,
  SParameterErrorAtLine,
  // Closing with changes that were not handed over ("%d" stands for how many bits).
  SCloseWithoutHandOver,
  // The binary field took a text other than 0s and 1s.
  SBinaryDigits,
  // The other rows of a parameter in the window: "bity 0-2".
  SParameterBits,
  SParameterListHint,
  // The about box's list of the keys that have no control of their own, one a line.
  SKeyList,
  // What a screen reader reads: the coding field's name, and the mark of what differs from the original.
  SCodingFieldName,
  SChangedMark,
  // Recipes: the faults of a recipe file, the words of its steps, the comments of a saved one.
  SRecipeNotAStep,
  SRecipeByteRange,
  SRecipeBitRange,
  SRecipeBitValue,
  SRecipeNoText,
  SRecipeNoValueName,
  SRecipeSamePlace,
  SRecipeAlready,
  SRecipeRefused,
  SRecipeTextInByte,
  SRecipeTextInBit,
  SRecipeTextDiffers,
  SRecipeLongStep,
  SRecipeShortStep,
  SRecipeByteBeyond,
  SRecipeNoLabels,
  SRecipeNoLabelText,
  SRecipeParameterElsewhere,
  SRecipeUnknownParameter,
  SRecipeUnknownValue,
  SRecipeNote,
  SRecipeCommentNoText,
  SRecipeCommentNoValueName,
  SRecipeCommentByteAdded,
  SRecipeCommentByteRemoved,
  SRecipeCommentRest,
  SRecipeCommentUnreadable,
  Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextKey::Count);

}  // namespace tarvo
