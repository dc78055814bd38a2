// Czech edition, written without diacritics.
#include "texts/texts.h"

namespace tarvo {

// Supplies the Czech texts, with their code page and log separator, as one constant object that
// the edition lookup finds by its name and Text() then reads by key number. The texts are matched
// to keys by position alone, so their order must be that of TextKey; the key names beside them are
// only comments. Text(TextKey::SCaptionLong), for example, reads index 1, and FunctionCaption(2)
// reads index 7 + 2 = 9, which is why the eight function captions must stay together.
const Edition& CzechEdition() {
  // Built at the first call and kept until the program ends. The name must be lower case, since
  // FindEdition lowers the requested name before comparing, and it must match the default
  // edition's name when this edition is the default, or CurrentEdition() would have nothing to
  // return. A text left out moves the later ones up one key and leaves the last empty. A lost
  // comma does the same, because neighbouring literals join into one, as the two lines of
  // SFreeUseNotice do on purpose. A surplus text does not compile. Keep "%s" and "%d", which stand
  // for values, and the bar that ChooseFile splits a filter at.
  static const Edition edition{
      "cs",
      CodePage::Windows1250,
      ';',
      {
          " O programu TarvoCZ",                                                   // SAboutCaption
          "Dlouhe kodovani",                                                       // SCaptionLong
          "Kratke kodovani",                                                       // SCaptionShort
          "Nacti xpl informaci ze souboru dlouheho kodovani",                      // SOpenXplTitle
          "Nacti sxp informaci ze souboru kratkeho kodovani",                      // SOpenSxpTitle
          "Informace ze souboru kodovani (*.xpl)|*.xpl",                           // SXplFilter
          "Informace ze souboru kodovani (*.sxp)|*.sxp",                           // SSxpFilter
          "Funkce", "Funkce", "Funkce", "Funkce", "Funkce", "Funkce", "Funkce", "Funkce",  // SFunction1-8
          "&Cti info ze souboru",                                                  // SReadInfoButton
          "Binarni:",                                                              // SBinaryCaption
          "&Kopiruj novy kod",                                                     // SCopyButton
          " 1) Vloz dlouhe nebo kratke kodovani z VAG-COM (Ctrl V)",               // SStartHint
          "Nejdrive vlozte kodovani! Priklad je pro skupinu 19-CAN Gateway",       // SEnterCodingFirst
          "Tarvo, ceske vydani (CZ)",                                              // STranslationCredit
          "tarvo.example.org",                                                     // SMakerSite
          "Tarvo muzete volne pouzivat. Poslete nam prosim na nasi stranku "
          "modelovy rok a kod motoru sveho vozu, at muzeme doplnit soubory napovedy.",  // SFreeUseNotice
          " Toto kodovani neni dlouhe",                                            // SNotLongCoding
          " Byte je dlouhy",                                                       // SByteTooLong
          " Nacist kodovani z prilozenych souboru (plati i pro kratke kodovani)",  // SReadInfoHint
          " Oznac nebo odznac pro provedeni zmeny",                                // SCheckBoxHint
          " Klikni na HEX hodnotu.Tato muze byt zmenena (rozsah 00-FF)",           // SByteFieldHint
          " Po vlozeni hodnoty se zmeni kodovani",                                 // SCodingFieldHint
          " Nez vytisknete kodovani, je toto ulozeno v zasobniku Windows",         // SCopyHint
          "kody.example.org",                                                      // SExampleSiteCaption
          "https://kody.example.org",                                              // SExampleSiteUrl
          "https://tarvo.example.org/cz",                                          // SMakerPageUrl
          "Podivejte se na napovedu (bublinove menu) nebo na priklad Audi A6 (4F) zde:",  // SExampleHint
          " Zmena dekadicke hodnoty (hodnota 0-254)",                              // SDecimalHint
          " Zmena binarni hodnoty (hodnota 0-1)",                                  // SBinaryHint
          " Chyba v xpl souboru!",                                                 // SXplError
          " Chyba v sxp souboru na radku:",                                        // SSxpErrorAtLine
          "[Form]",                                                                // SVersionLabel
          " Pouzivejte cisla kratkeho kodovani!",                                  // SUseShortDigits
          " Dlouhe kodovani z VAG-COM",                                            // SFromDiagTool
          "&Prenos kodu",                                                          // STransferButton
          "Soubor napovedy:",                                                      // SHelpFile
          " nelze najit.",                                                         // SNotFound
          "Hodnota mimo rozsah 00-FF (0-255)",                                     // SValueOutOfRange
          "Bit kratkeho kodovani je jedna cislice: 0 nebo 1",                      // SBitFieldDigit
          "Dlouhe kodovani ma lichy pocet cislic.",                                // SCheckOddLength
          "Dlouhe kodovani obsahuje znak, ktery neni sestnactkovou cislici:",      // SCheckNotHex
          "Pocet bajtu se lisi od puvodniho kodovani:",                            // SCheckByteCount
          "Kratke kodovani neni desitkove cislo.",                                 // SCheckNotDecimal
          "Presto predat toto kodovani?",                                          // SCheckQuestion
          "Cas|Modul|Nazev modulu|Puvodni kodovani|Nove kodovani|Zmeny",           // SLogColumns
          "Kodovani bylo predano, ale zaznam do protokolu se nezdaril:",           // SLogFailed
          "&Zmeny:",                                                               // SChangesButton
          "Zmeny proti puvodnimu kodovani",                                        // SChangesTitle
          "&Vratit zmenu",                                                         // SRevertButton
          "Vratit &vse",                                                           // SRevertAllButton
          "Zadne zmeny",                                                           // SNoChanges
          "Prehled kodovani",                                                      // SOverviewTitle
          "Hledat: slovo, 'byte 3' nebo '3.5'",                                    // SSearchHint
          "'%s' neni platne cele cislo",                                           // SNotAnInteger
          "Nelze vytvorit soubor",                                                 // SCannotCreateFile
          "Nelze zapsat soubor",                                                   // SCannotWriteFile
          "Nelze otevrit soubor",                                                  // SCannotOpenFile
          "Nelze cist soubor",                                                     // SCannotReadFile
          "Nelze nahradit soubor",                                                 // SCannotReplaceFile
          "pristup odepren",                                                       // SReasonAccessDenied
          "soubor nebo slozka neexistuje",                                         // SReasonNotFound
          "disk je plny",                                                          // SReasonDiskFull
          "je to slozka",                                                          // SReasonIsFolder
          " Schranku drzi jiny program: kod do ni nebyl zkopirovan (from-lch.txt je zapsan)",  // SClipboardBusy
          "neznama hodnota",                                                       // SUnknownValue
          " Chybny parametr v xpl souboru na radku:",                              // SParameterErrorAtLine
          "Zavrit bez predani %d zmen?",                                           // SCloseWithoutHandOver
          "Binarni pole bere jen cislice 0 a 1",                                   // SBinaryDigits
          "bity",                                                                  // SParameterBits
          " Vyberte hodnotu parametru",                                            // SParameterListHint
      }};
  // The reference must be to this one object: FindEdition returns its address, and Current() keeps
  // it for later calls. The texts are ASCII, so their bytes are the same in Windows-1250 and
  // UTF-8. A letter with a diacritic would have to be stored as its Windows-1250 byte, because
  // ToQString and EditionToUtf8 decode byte by byte: U+010D is the single byte E8, while its UTF-8
  // form C4 8D would be shown as the two characters U+00C4 and U+0164.
  return edition;
}

}  // namespace tarvo
