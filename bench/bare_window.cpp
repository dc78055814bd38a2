// A bare Qt window of the main window's size: the yardstick for start-up time and memory.
// With --with-text it also shows one line of text, which brings in the font database as any window with
// text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setFixedSize(684, 282);
  window.move(200, 320);
  if (QApplication::arguments().contains("--with-text")) (new QLabel("Bare window", &window))->move(10, 10);
  window.show();
  return QApplication::exec();
}
