/*
 * Turns the command line into one run of one mode and an exit status. ParseOptions collects the
 * arguments into Options and throws UsageError for a combination the modes do not take; RunMode
 * then hands the Options to the chosen mode, which can index the positional arguments because
 * their number was checked first. RunExplainApp wraps both steps and turns usage, coding and user
 * errors into a message on err and status 2, while a mode's own result is returned unchanged.
 */
#include "cli/explain_app.h"

#include "cli/commands.h"
#include "coding/errors.h"
#include "explain/coding_report.h"
#include "texts/texts.h"

#ifndef TARVO_VERSION
// A build that defines TARVO_VERSION itself takes precedence, so --version has something to print
// either way.
#define TARVO_VERSION "0"
#endif

namespace tarvo::cli {

namespace {

// Printed on out for --help and on err after a usage error. The option rules and exit statuses
// told here are enforced in ParseOptions and the modes, so a change there has to be repeated in
// this text.
constexpr std::string_view kUsage =
    "Usage:\n"
    "  tarvo-explain [--labels FILE] [--json] CODING\n"
    "  tarvo-explain --diff [--labels FILE] [--json] [--take LINES] OLD NEW\n"
    "  tarvo-explain --apply RECIPE [--labels FILE] [--json] CODING\n"
    "  tarvo-explain --check [--labels FILE] FILE...\n"
    "  tarvo-explain --log [--json] LOGFILE\n"
    "  tarvo-explain --history [--module KEY] [--labels FILE] [--json] LOGFILE\n"
    "  tarvo-explain --help | --version\n"
    "\n"
    "Explains a long or short coding bit by bit (with the parameters of a long coding's label file),\n"
    "spells out the difference between two codings in numbered lines, applies a recipe (.tvr) to a\n"
    "coding where the label texts match its steps, checks label files (.xpl, .sxp) and recipes and\n"
    "reports every problem as FILE:LINE: message, lists the hand-overs of a coding log\n"
    "(Tarvo-log.csv beside the window) with their changes, or shows the log as the history of each\n"
    "module: newest first, with the chain of hand-overs that leads back from the newest (* in the list).\n"
    "--labels FILE  label file for the texts: .xpl for a long coding, .sxp for a short one; with\n"
    "               --check, the file every step of the recipes is checked against\n"
    "--json         JSON instead of a table\n"
    "--take LINES   with --diff: print OLD with those lines of NEW taken over (e.g. 1,3-4): a bit line\n"
    "               takes the bit, a parameter line the parameter, a byte line adds or removes the byte\n"
    "--module KEY   with --history: that module only\n"
    "--apply prints the new coding on its first line, then a line per step: changed, already or\n"
    "refused with the reason.\n"
    "Exit status: 0 fine, 1 problems found by --check, a step refused by --apply or broken rows of a\n"
    "log (named on stderr as FILE:LINE: message, the other rows listed), 2 usage, file, coding or\n"
    "recipe error.\n";

// Works in two passes: the loop gathers options in whatever order they come, and the checks after
// it judge the combination as a whole. This is why --take may stand before --diff.
Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  // An option's value; an option given twice is a usage error, not the last one winning silently.
  const auto value = [&](std::size_t& i, const std::optional<std::string>& option, const char* what) {
    // Moves the caller's loop index on to the value, so the loop does not read the value as an
    // argument of its own. The end is tested before args[i] is touched, and args[i - 1] is then
    // the option's name: with "--labels" as the last argument the message is "--labels needs a
    // FILE".
    if (++i == args.size()) throw UsageError(args[i - 1] + " needs " + what);
    if (option) throw UsageError(args[i - 1] + " is given twice");
    return args[i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--diff") {
      options.diff = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--log") {
      options.log = true;
    } else if (arg == "--history") {
      options.history = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--labels") {
      options.labels = value(i, options.labels, "a FILE");
    } else if (arg == "--module") {
      options.module = value(i, options.module, "a KEY");
    } else if (arg == "--take") {
      options.take = value(i, options.take, "LINES");
    } else if (arg == "--apply") {
      // --apply has no flag of its own: a recipe being present is what selects the mode, here and
      // in RunMode.
      options.recipe = value(i, options.recipe, "a RECIPE");
    } else if (arg.starts_with("--")) {
      // Just the double dash marks an unknown option; a text such as "-x" falls through to the
      // positional arguments.
      throw UsageError("unknown option " + arg);
    } else {
      options.positional.push_back(arg);
    }
  }
  // Help and version skip the combination checks, so "--help --take 1" still prints the help. An
  // unknown option or a missing value has already thrown in the loop.
  if (options.help || options.version) return options;
  if (options.take && !options.diff) throw UsageError("--take goes with --diff");
  if (options.module && !options.history) throw UsageError("--module goes with --history");
  if (options.check) {
    // --take and --module need no test here: without --diff or --history they were refused above,
    // and with them this condition refuses the mode.
    if (options.diff || options.json || options.recipe || options.log || options.history || options.positional.empty())
      throw UsageError("--check takes label files and recipes, and --labels for the recipes");
  } else if (options.recipe && (options.diff || options.log || options.history)) {
    throw UsageError("--apply and --diff, --log or --history do not go together");
  } else if (options.log) {
    if (options.diff || options.labels || options.history || options.positional.size() != 1)
      throw UsageError("--log takes one LOGFILE");
  } else if (options.history) {
    if (options.diff || options.positional.size() != 1) throw UsageError("--history takes one LOGFILE");
  } else if (options.positional.size() != (options.diff ? 2u : 1u)) {
    // Explaining and --apply share this count of one coding, while --diff needs two: "--diff A"
    // has one positional argument against 2 and is refused.
    throw UsageError(options.diff ? "--diff needs OLD and NEW" : "give one CODING");
  }
  return options;
}

int RunMode(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.help) {
    out << kUsage;
    return kExitClean;
  }
  if (options.version) {
    out << "tarvo-explain " << TARVO_VERSION << " (edition " << CurrentEdition().name << ")\n";
    return kExitClean;
  }
  // ParseOptions lets at most one of these modes through, so their order decides nothing; plain
  // explaining is what remains when none is set.
  if (options.check) return RunCheckMode(options, out, err);
  if (options.recipe) return RunApplyMode(options, out, err);
  if (options.log) return RunLogMode(options, out, err);
  if (options.history) return RunHistoryMode(options, out, err);
  if (options.diff) return RunDiffMode(options, out, err);
  return RunExplainMode(options, out, err);
}

}  // namespace

int RunExplainApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return RunMode(ParseOptions(args), out, err);
  } catch (const UsageError& error) {
    // The message is built from arguments that are already UTF-8, so it is written as it is,
    // unlike the two below that go through Utf8.
    err << "tarvo-explain: " << error.what() << "\n\n" << kUsage;
  } catch (const CodingError& error) {
    err << "tarvo-explain: " << Utf8(error.what()) << '\n';
  } catch (const UserError& error) {  // label files that cannot be read, or that the window would not read
    err << "tarvo-explain: " << Utf8(error.what()) << '\n';
  }
  // Reached from each of the handlers above; an exception of another type leaves the function.
  return kExitUsage;
}

}  // namespace tarvo::cli
