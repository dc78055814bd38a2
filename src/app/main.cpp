// Tarvo: reads and changes the coding of a vehicle control module.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStyleFactory>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/text_bridge.h"
#include "handover/program_files.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString title = tarvo::ToQString(tarvo::MainForm::kApplicationTitle);
  QApplication::setApplicationName(title);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The layout names Windows fonts; elsewhere take fonts of close metrics.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
  QFont::insertSubstitutions("Trebuchet MS", {"DejaVu Sans", "Liberation Sans"});

  // The program folder is the executable's folder, never the working folder.
  const QString programFolder = QCoreApplication::applicationDirPath();
  const std::filesystem::path folder(programFolder.toStdU16String());
  tarvo::QtPlatform platform(QDir(programFolder).filePath(tarvo::ToQString(tarvo::kSettingsFileName)), title);
  tarvo::MainForm form(platform, folder);
  tarvo::MainWindow window(form);
  platform.Attach(&window, [&window] { window.Render(); },
                  [&form](const tarvo::LinkLabel& link) { form.UserClicksLink(link); }, form.aboutBox);

  std::vector<std::string> args;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(tarvo::FromQString(arguments[i]));
  form.Start(args);

  window.move(form.Left, form.Top);
  window.Render();
  window.show();
  return QApplication::exec();
}
