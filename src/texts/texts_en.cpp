// English edition.
#include "texts/texts.h"

namespace tarvo {

// Each text is matched to its key by position alone: the key names at the line ends are comments
// that the compiler does not check. A new text therefore has to stand at the place its key has in
// the order, and removing one moves every later text to the wrong key. The eight equal "Function"
// entries are eight separate texts, SFunction1 to SFunction8, so none of them is a duplicate to
// drop.
const Edition& EnglishEdition() {
  // Commas decide where a text ends, because adjacent literals are joined into one. SFreeUseNotice
  // relies on this: its two lines have no comma between them and make a single text. Dropping the
  // comma after "Binary:" would give SBinaryCaption the text "Binary:&Copy new coding", and
  // SCopyButton would get the start hint. Marks inside the texts matter as well: a bar separates a
  // filter's description from its pattern and one log column name from the next, %s and %d hold
  // the place of a value, and MainForm::ShowChanges appends a space and the count to
  // SChangesButton, giving "C&hanges: 3".
  static const Edition edition{
      "en",
      CodePage::Windows1252,
      ',',
      {
          " About Tarvo",                                                          // SAboutCaption
          "Long coding",                                                           // SCaptionLong
          "Short coding",                                                          // SCaptionShort
          "Read xpl labels for a long coding",                                     // SOpenXplTitle
          "Read sxp labels for a short coding",                                    // SOpenSxpTitle
          "Coding labels (*.xpl)|*.xpl",                                           // SXplFilter
          "Coding labels (*.sxp)|*.sxp",                                           // SSxpFilter
          "Function", "Function", "Function", "Function", "Function", "Function", "Function",
          "Function",                                                              // SFunction1-8
          "&Read labels from file",                                                // SReadInfoButton
          "Binary:",                                                               // SBinaryCaption
          "&Copy new coding",                                                      // SCopyButton
          " 1) Paste a long or short coding from VAG-COM (Ctrl V)",                // SStartHint
          "Enter a coding first! The example is for group 19-CAN Gateway",         // SEnterCodingFirst
          "Tarvo, English edition (EN)",                                           // STranslationCredit
          "tarvo.example.org",                                                     // SMakerSite
          "Tarvo is free to use. Please send the model year and engine code of "
          "your car to our site so that we can extend the label files.",          // SFreeUseNotice
          " This coding is not a long coding",                                     // SNotLongCoding
          " bytes long",                                                           // SByteTooLong
          " Read the labels from the supplied files (short codings too)",          // SReadInfoHint
          " Tick or untick to change the bit",                                     // SCheckBoxHint
          " Click a HEX value. It can be changed (range 00-FF)",                   // SByteFieldHint
          " Pasting a value changes the coding",                                   // SCodingFieldHint
          " Before you print the coding, it is kept on the Windows clipboard",     // SCopyHint
          "codes.example.org",                                                     // SExampleSiteCaption
          "https://codes.example.org",                                              // SExampleSiteUrl
          "https://tarvo.example.org/en",                                          // SMakerPageUrl
          "See the hints (hover help) or the example Audi A6 (4F) here:",          // SExampleHint
          " Change the decimal value (value 0-254)",                               // SDecimalHint
          " Change the binary value (value 0-1)",                                  // SBinaryHint
          " Error in xpl file!",                                                   // SXplError
          " Error in sxp file at line:",                                           // SSxpErrorAtLine
          "[Form]",                                                                // SVersionLabel
          " Use the digits of a short coding!",                                    // SUseShortDigits
          " Long coding from VAG-COM",                                             // SFromDiagTool
          "&Transfer coding",                                                      // STransferButton
          "Label file:",                                                           // SHelpFile
          " cannot be found.",                                                     // SNotFound
          "Value out of range 00-FF (0-255)",                                      // SValueOutOfRange
          "A bit of a short coding is one digit: 0 or 1",                          // SBitFieldDigit
          "The long coding has an odd number of digits.",                          // SCheckOddLength
          "The long coding holds a character that is no hexadecimal digit:",       // SCheckNotHex
          "The byte count differs from the original coding's:",                    // SCheckByteCount
          "The short coding is not a decimal number.",                             // SCheckNotDecimal
          "Hand this coding over all the same?",                                   // SCheckQuestion
          "Time|Module|Module text|Original coding|New coding|Changes",            // SLogColumns
          "The coding was handed over, but the log record could not be written:",  // SLogFailed
          "C&hanges:",                                                             // SChangesButton
          "Changes against the original coding",                                   // SChangesTitle
          "&Revert change",                                                        // SRevertButton
          "Revert &all",                                                           // SRevertAllButton
          "No changes",                                                            // SNoChanges
          "Coding overview",                                                       // SOverviewTitle
          "Search: a word, 'byte 3' or '3.5'",                                     // SSearchHint
          "'%s' is not a valid integer value",                                     // SNotAnInteger
          "Cannot create file",                                                    // SCannotCreateFile
          "Cannot write file",                                                     // SCannotWriteFile
          "Cannot open file",                                                      // SCannotOpenFile
          "Cannot read file",                                                      // SCannotReadFile
          "Cannot replace file",                                                   // SCannotReplaceFile
          "access denied",                                                         // SReasonAccessDenied
          "no such file or folder",                                                // SReasonNotFound
          "the disk is full",                                                      // SReasonDiskFull
          "it is a folder",                                                        // SReasonIsFolder
          " Another program holds the clipboard: the coding was not copied (from-lch.txt was written)",  // SClipboardBusy
          "unknown value",                                                         // SUnknownValue
          " Faulty parameter in xpl file at line:",                                // SParameterErrorAtLine
          "Close without handing over %d changes?",                                // SCloseWithoutHandOver
          "The binary field takes only the digits 0 and 1",                        // SBinaryDigits
          "bits",                                                                  // SParameterBits
          " Choose the parameter's value",                                         // SParameterListHint
      }};
  // The edition is a function-local static: it is built on the first call, once even if several
  // threads make that call together, and every later call returns the same object. Callers may
  // hold the reference until static objects are destroyed at program exit; as it is const, they
  // cannot change a text through it.
  return edition;
}

}  // namespace tarvo
