// Tarvo: reads and changes the coding of a vehicle control module.
#include <QApplication>
#include <QFont>

#include "qt/main_window.h"
#include "qt/platform.h"
#include "qt/text_conversion.h"
#include "handover/program_settings.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString title = tarvo::ToQString(tarvo::MainForm::kApplicationTitle);
  QApplication::setApplicationName(title);
  // The layout names Windows fonts; elsewhere take fonts of close metrics.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
  QFont::insertSubstitutions("Trebuchet MS", {"DejaVu Sans", "Liberation Sans"});

  // The program folder is the executable's folder, never the working folder.
  const QString programFolder = QCoreApplication::applicationDirPath();
  const std::filesystem::path folder(programFolder.toStdU16String());
  tarvo::ApplyLanguageSetting(folder);  // before any text is converted or shown
  tarvo::QtPlatform platform(title);
  tarvo::MainForm form(platform, folder);
  tarvo::MainWindow window(form);
  platform.Attach(&window);
  form.AttachWindow(window);

  std::vector<std::string> args;  // in UTF-8, as received
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  window.Start(args);
  return QApplication::exec();
}
