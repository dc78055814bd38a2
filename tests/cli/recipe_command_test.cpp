// tarvo-explain --apply and --check of recipes, on the sample recipes and label files.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/explain_app.h"
#include "handover/temp_folder.h"
#include "texts/texts.h"

namespace tarvo::cli {
namespace {

// Runs the command-line program in-process through RunExplainApp, with argument lists as a user
// would type them, and compares exit status, standard output and standard error. The fixture
// selects the Czech edition and writes one recipe with faults; the other inputs are sample recipes
// and label files from the source tree. One table holds the cases for applying and checking, and
// one loop runs them. The expected texts quote the samples' names, labels and line numbers, so
// editing a sample can break a case here.
const std::string kSamples = TARVO_SOURCE_DIR;
// The paths below are built from kSamples during initialization, which runs in order of definition
// within this file, so kSamples has to stay above them.
const std::string kGatewayRecipe = kSamples + "/Recepty/Gateway-parkovaci-asistent.tvr";
const std::string kLightsRecipe = kSamples + "/Recepty/Osvetleni-LED-a-denni-sviceni.tvr";
const std::string kGatewayLabels = kSamples + "/Labels/19-CAN Gateway-7Byte.xpl";
const std::string kLightsLabels = kSamples + "/Labels/09-Osvetleni-7Byte.xpl";
// Serves as labels of the wrong kind: they are for short codings, so the lights recipe's steps for
// long codings are refused.
const std::string kComfortLabels = kSamples + "/Labels/Komfort.sxp";

class RecipeCommand : public ::testing::Test {
 protected:
  // The edition is global state. Its name is copied before the body selects Czech, so the
  // destructor can put the earlier edition back for tests that run later in the same process.
  RecipeCommand() : previous_(CurrentEdition().name) {
    SelectEdition("cs");
    folder.Write("faulty.tvr", ";x;y\nByte 01 Bit 9 = 1 Parking aid\nByte 01 Bit 5 = 1 Parking aid\nhello\n");
  }
  ~RecipeCommand() override { SelectEdition(previous_); }
  // Only builds the path and creates nothing, so a name that was never written gives a missing
  // file. The UTF-8 bytes are copied one by one because u8string() yields char8_t, which does not
  // convert to std::string.
  std::string File(const std::string& name) const {
    const std::u8string path = (folder.path() / name).u8string();
    return std::string(path.begin(), path.end());
  }
  testing::TempFolder folder;

 private:
  std::string previous_;
};

TEST_F(RecipeCommand, ApplyAndCheck) {
  const std::string faulty = File("faulty.tvr");
  struct Case {
    std::string name;
    std::vector<std::string> args;
    // A refused step gives kExitProblems, even when other steps were done. Faults in a recipe give
    // kExitUsage under --apply, with nothing on standard output, but kExitProblems under --check,
    // where they are the result and go to standard output.
    int status;
    std::string out;  // the whole output
    std::string err;  // a part of standard error; empty: none
  } cases[] = {
      {"a step refused, the others done",
       {"--apply", kGatewayRecipe, "--labels", kGatewayLabels, "3D0F0340078002"},
       kExitProblems,
       "3D6F0340078002\n"
       "changed: Byte 1 Bit 5 Parking aid: 0 -> 1\n"
       "changed: Byte 1 Bit 6 Trailer module: 0 -> 1\n"
       "refused: Byte 3 Bit 0 Gateway in transport mode: text 'Gateway in transport mode' je v bajtu 6 bitu "
       "0\n",
       ""},
      {"every step allowed, a parameter among them",
       {"--apply", kLightsRecipe, "--labels", kLightsLabels, "03091200000000"},
       kExitClean,
       "030A5200000000\n"
       "already: Byte 0 Bit 1 Denni sviceni: 1\n"
       "already: Byte 1 Bit 7 Tlumene svetlo misto denniho sviceni: 0\n"
       "changed: Byte 1 Typ svetlometu: Xenon -> LED\n"
       "changed: Byte 2 Bit 6 Parkovaci svetla: 0 -> 1\n",
       ""},
      {"JSON",
       {"--apply", kGatewayRecipe, "--json", "--labels", kGatewayLabels, "3D2F0340078002"},
       kExitProblems,
       R"({"coding":"3D6F0340078002","name":"Parkovaci asistent a tazne zarizeni",)"
       R"("note":"Pro 7bajtovy gateway, prevzato z jineho modelove rady","changed":1,"steps":[)"
       R"({"line":2,"status":"already","words":"Byte 1 Bit 5 Parking aid: uz je 1","from":"1","to":"1"},)"
       R"({"line":3,"status":"changed","words":"Byte 1 Bit 6 Trailer module: 0 -> 1","from":"0","to":"1"},)"
       R"({"line":5,"status":"refused","words":"Byte 3 Bit 0 Gateway in transport mode: odmitnuto, text )"
       R"('Gateway in transport mode' je v bajtu 6 bitu 0","reason":"text 'Gateway in transport mode' je v bajtu 6 bitu 0"}]})"
       "\n",
       ""},
      {"no labels: every step refused, the coding unchanged",
       {"--apply", kGatewayRecipe, "3D0F0340078002"},
       kExitProblems,
       "3D0F0340078002\n"
       "refused: Byte 1 Bit 5 Parking aid: neni nacten soubor popisu\n"
       "refused: Byte 1 Bit 6 Trailer module: neni nacten soubor popisu\n"
       "refused: Byte 3 Bit 0 Gateway in transport mode: neni nacten soubor popisu\n",
       ""},
      {"a recipe with faults is not applied",
       {"--apply", faulty, "--labels", kGatewayLabels, "3D0F0340078002"},
       kExitUsage,
       "",
       faulty + ":2: bit 9 je mimo 0-7\n" + faulty + ":4: radek neni krok receptu"},
      {"a bad coding",
       {"--apply", kGatewayRecipe, "3D0F03400780ZZ"},
       kExitUsage,
       "",
       "'ZZ' is not a hexadecimal"},
      {"a missing recipe", {"--apply", File("missing.tvr"), "3D0F0340078002"}, kExitUsage, "", "missing.tvr"},
      {"no coding", {"--apply", kGatewayRecipe}, kExitUsage, "", "give one CODING"},
      {"no recipe", {"--apply"}, kExitUsage, "", "--apply needs a RECIPE"},
      {"with --diff", {"--apply", kGatewayRecipe, "--diff", "1", "2"}, kExitUsage, "", "do not go together"},
      {"check: the samples read without faults",
       {"--check", kGatewayRecipe, kLightsRecipe},
       kExitClean,
       "",
       ""},
      {"check against the labels: the refused step",
       {"--check", "--labels", kGatewayLabels, kGatewayRecipe, kSamples + "/Labels/Komfort.sxp"},
       kExitProblems,
       kGatewayRecipe + ":5: chyba: odmitnuto: text 'Gateway in transport mode' je v bajtu 6 bitu 0\n",
       ""},
      {"check against labels of the other kind",
       {"--check", "--labels", kComfortLabels, kLightsRecipe},
       kExitProblems,
       kLightsRecipe + ":3: chyba: odmitnuto: krok pro dlouhe kodovani, ne pro kratke\n" + kLightsRecipe +
           ":4: chyba: odmitnuto: krok pro dlouhe kodovani, ne pro kratke\n" + kLightsRecipe +
           ":7: chyba: odmitnuto: krok pro dlouhe kodovani, ne pro kratke\n" + kLightsRecipe +
           ":8: chyba: odmitnuto: krok pro dlouhe kodovani, ne pro kratke\n",
       ""},
      {"check: faults and refusals in the order of the lines",
       {"--check", "--labels", kLightsLabels, faulty},
       kExitProblems,
       faulty + ":2: chyba: bit 9 je mimo 0-7\n" + faulty +
           ":3: chyba: odmitnuto: popis zde ma text 'Mlhovky vpredu', text 'Parking aid' v nem neni\n" +
           faulty +
           ":4: chyba: radek neni krok receptu: cekam 'Byte NN Bit K = V TEXT', 'Byte NN NAZEV = HODNOTA' "
           "nebo 'Bit K "
           "= V TEXT'\n",
       ""},
      {"check with a broken label file",
       {"--check", "--labels", File("missing.xpl"), kLightsRecipe},
       kExitUsage,
       "",
       "missing.xpl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    EXPECT_EQ(RunExplainApp(c.args, out, err), c.status) << err.str();
    EXPECT_EQ(out.str(), c.out);
    // An empty expectation is checked strictly, since searching for an empty string would succeed
    // on any output and hide an unexpected message.
    if (c.err.empty()) {
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
  }
}

}  // namespace
}  // namespace tarvo::cli
