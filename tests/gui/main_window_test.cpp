// The Qt window bound to the form model: typing, clicking, keys, hints, dialogs.
#include "qt/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "qt/control_set.h"
#include "qt/platform.h"
#include "qt/system_palette.h"
#include "qt/text_conversion.h"
#include "qt/tool_window.h"
#include "texts/text_fill.h"
#include "texts/texts.h"

using namespace tarvo;
Q_DECLARE_METATYPE(std::function<void()>)
namespace ids = tarvo::control_ids;

namespace {

// The real platform, with a file dialog that answers from the test unless the real one is asked for.
class ScriptedPlatform : public QtPlatform {
 public:
  using QtPlatform::QtPlatform;
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    return realFileDialog ? QtPlatform::ChooseFile(request) : nextFile;
  }
  std::optional<std::filesystem::path> nextFile;
  bool realFileDialog = false;
};

// Presses a key in the next modal dialog as soon as it is open, and notes its caption; look, if given,
// sees the dialog first.
void PressInNextModal(Qt::Key key, QString* caption = nullptr, std::function<void(QWidget&)> look = {},
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, key, caption, look, modifiers] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (!modal->isActiveWindow()) {  // keys go to the active window
      modal->activateWindow();
      return;
    }
    if (caption) *caption = modal->windowTitle();
    if (look) look(*modal);
    poll->deleteLater();
    QTest::keyClick(modal->windowHandle(), key, modifiers);
  });
  poll->start(20);
}

QString Name(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString("(no interface)");
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Starts the window; label: a sample label file put into the Labels folder first.
  void Open(const std::vector<std::string>& args = {}, const QString& label = {}) {
    Make(label);
    window->Start(args);
    window->activateWindow();  // after a start-up message box as well
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  // The program's window in a folder of its own, before start-up.
  // qtTranslations: where Qt's own translations are found.
  void Make(const QString& label = {},
            const QString& qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {
    folder = std::make_unique<QTemporaryDir>();
    QDir(folder->path()).mkpath("Labels");
    if (!label.isEmpty())
      QFile::copy(QString(TARVO_SOURCE_DIR) + "/Labels/" + label, folder->filePath("Labels/" + label));
    const std::filesystem::path path(folder->path().toStdU16String());
    platform = std::make_unique<ScriptedPlatform>("Long Coding", qtTranslations);
    form = std::make_unique<MainForm>(*platform, path);
    window = std::make_unique<MainWindow>(*form);
    platform->Attach(window.get());
    form->AttachWindow(*window);
  }
  template <class W>
  W* Widget(std::string_view id) {
    return qobject_cast<W*>(window->WidgetOf(id));
  }
  std::string Coding() const { return form->View().Find(ids::kCodingField)->text; }
  // The id of the control the model gives the focus.
  std::string Focused() const {
    for (const ControlView& control : form->View().controls)
      if (control.focused) return control.id;
    return {};
  }
  // Pastes a coding into the coding field with Ctrl+V, as the mechanic does.
  void PasteCoding(const QString& coding) {
    QApplication::clipboard()->setText(coding);
    QLineEdit* field = Widget<QLineEdit>(ids::kCodingField);
    field->selectAll();
    field->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
  }
  // A key as the window system delivers it: to the window, which previews it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }
  QLineEdit* ByteField(int i) { return Widget<QLineEdit>(ids::Numbered(ids::kByteField, i)); }

  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<MainForm> form;
  std::unique_ptr<MainWindow> window;

 private slots:
  void cleanup() {
    window.reset();
    form.reset();
    platform.reset();
  }

  void typingACodingSplitsIt() {
    Open();
    QLineEdit* coding = Widget<QLineEdit>(ids::kCodingField);
    QCOMPARE(QApplication::focusWidget(), coding);
    QCOMPARE(window->size(), QSize(684, 282));
    QCOMPARE(window->windowTitle(), ToQString(Text(TextKey::SCaptionLong)) + " ");
    PasteCoding("3D0F0340078002");
    QCOMPARE(coding->text(), QString("3D0F0340078002"));
    QCOMPARE(ByteField(0)->text(), QString("3D"));
    QCOMPARE(ByteField(6)->text(), QString("02"));
    QCOMPARE(ByteField(7)->text(), QString());
    QCOMPARE(Widget<QLabel>(ids::kByteCount)->text(), " 7" + ToQString(Text(TextKey::SByteTooLong)));
    QVERIFY(Widget<QLineEdit>(ids::kDecimalField)->isVisible());

    coding->clear();
    form->UserTypes(ids::kCodingField, "");
    QTest::keyClicks(coding, "12345");  // typed key by key
    QCOMPARE(Coding(), std::string("12345"));
    QVERIFY(!Widget<QLineEdit>(ids::kDecimalField)->isVisible());
    QVERIFY(Widget<QLabel>(ids::kExampleHint)->isVisible());
    QCOMPARE(window->windowTitle(), ToQString(Text(TextKey::SCaptionShort)));
  }

  void clickingAByteAndABoxEditsTheCoding() {
    Open();
    PasteCoding("3D0F0340078002");
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ByteField(1));
    QCOMPARE(Widget<QLineEdit>(ids::kDecimalField)->text(), QString("15"));
    QCheckBox* cb5 = Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5));
    QTest::mouseClick(cb5, Qt::LeftButton);
    QVERIFY(cb5->isChecked());
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D2F0340078002"));
    QCOMPARE(ByteField(1)->palette().color(QPalette::Text), QColor(255, 255, 0));
    QCOMPARE(ByteField(0)->palette().color(QPalette::Text), QColor(0, 255, 0));

    Press(Qt::Key_Space);  // the space bar toggles the focused box
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D0F0340078002"));

    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 6)));
  }

  void aRefusedValueKeepsTheFocusAndTheClickDoesNothing() {
    Open();
    PasteCoding("3D0F0340078002");
    QLineEdit* decimal = Widget<QLineEdit>(ids::kDecimalField);
    QTest::mouseClick(decimal, Qt::LeftButton);
    decimal->selectAll();
    QTest::keyClicks(decimal, "300");
    PressInNextModal(Qt::Key_Return);
    QTest::mouseClick(Widget<QPushButton>(ids::kHandOverButton), Qt::LeftButton);
    QCOMPARE(window->focusWidget(), decimal);
    QCOMPARE(Focused(), std::string(ids::kDecimalField));
    QVERIFY(!QFile::exists(folder->filePath("from-lch.txt")));
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D0F0340078002"));
  }

  // The arrows move the model's focus from a box or button, Enter presses the focused button, and a
  // multi-line paste keeps its first line in the widget as in the model.
  void dialogKeysGoThroughTheModel() {
    Open();
    PasteCoding("3D0F0340078002\r\n");
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D0F0340078002"));
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 7)), Qt::LeftButton);
    Press(Qt::Key_Down);
    QCOMPARE(Focused(), std::string(ids::kHandOverButton));
    QCOMPARE(QApplication::focusWidget(), Widget<QPushButton>(ids::kHandOverButton));
    QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));  // the button draws its focus
    Press(Qt::Key_Return);
    QFile handOver(folder->filePath("from-lch.txt"));
    QVERIFY(handOver.open(QIODevice::ReadOnly));
    QCOMPARE(handOver.readAll(), QByteArray("3D8F0340078002\r\n\r\n\r\n"));
    Press(Qt::Key_Up);
    QCOMPARE(Focused(), ids::Numbered(ids::kBitBox, 7));
    QCOMPARE(QApplication::focusWidget(), Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 7)));
  }

  // A press whose focus change brought up a message box is swallowed: the button is neither clicked
  // nor left drawn pressed.
  void aButtonIsNotLeftPressedByAMessageBox() {
    Open();
    QTest::mouseClick(Widget<QLineEdit>(ids::kCodingField), Qt::LeftButton);
    PressInNextModal(Qt::Key_Return);  // "enter a coding first", from leaving the empty coding field
    QPushButton* handOver = Widget<QPushButton>(ids::kHandOverButton);
    QTest::mousePress(handOver, Qt::LeftButton);
    QVERIFY(!handOver->isDown());
    QTest::mouseRelease(handOver, Qt::LeftButton);
    QCOMPARE(Coding(), std::string(MainForm::kExampleCoding));
    QVERIFY(!QFile::exists(folder->filePath("from-lch.txt")));
  }

  // Ctrl+D opens the changes view, which follows the edits; a line is reverted from it, and Ctrl+Z
  // undoes in the window, except inside a field with typing of its own.
  void theChangesViewAndUndo() {
    PressInNextModal(Qt::Key_Return);  // no label file for the module
    Open({"3D0F0340078002", "19", "CAN Gateway"});
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)), Qt::LeftButton);
    QCOMPARE(Widget<QPushButton>(ids::kChangesButton)->text(),
             ToQString(Text(TextKey::SChangesButton)) + " 1");
    QVERIFY(Widget<QLabel>(ids::Numbered(ids::kByteMark, 1))->isVisible());
    Press(Qt::Key_D, Qt::ControlModifier);
    auto* view = window->findChild<QDialog*>();
    QVERIFY(view && view->isVisible());
    auto* list = view->findChild<QListWidget*>();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString("byte 1 bit 5: 0 -> 1"));

    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 0)), Qt::LeftButton);  // the view follows: 0F -> 2E
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString("byte 1 bit 5: 0 -> 1"));
    list->setCurrentRow(1);
    QTest::mouseClick(view->findChildren<QPushButton*>().at(0), Qt::LeftButton);  // revert bit 5
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D0E0340078002"));
    QCOMPARE(list->count(), 1);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Press(Qt::Key_Z, Qt::ControlModifier);  // undoes the revert
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D2E0340078002"));
    QTest::mouseClick(ByteField(3), Qt::LeftButton);
    QTest::keyClicks(ByteField(3), "7");
    Press(Qt::Key_Z, Qt::ControlModifier);  // the field's own undo: the typed digit goes, the coding stays
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D2E0340078002"));
    QCOMPARE(Coding(), std::string("3D2E0340078002"));
  }

  // Ctrl+D brings the view up with the keyboard in its list and no line chosen; Down chooses the first
  // line and Enter reverts it, Ctrl+Z and Ctrl+Y undo and redo that; F6 goes back to the main window's control, Escape closes the view there.
  void theKeyboardReachesTheChangesView() {
    PressInNextModal(Qt::Key_Return);  // no label file for the module
    Open({"3D0F0340078002", "19", "CAN Gateway"});
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 0)), Qt::LeftButton);  // 0F -> 0E
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)), Qt::LeftButton);  // 0E -> 2E
    Press(Qt::Key_D, Qt::ControlModifier);
    auto* view = window->findChild<QDialog*>();
    QVERIFY(view);
    auto* list = view->findChild<QListWidget*>();
    QTRY_VERIFY(view->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(form->View().changes.chosen.empty());
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);  // no line chosen: nothing reverted
    QCOMPARE(Coding(), std::string("3D2E0340078002"));
    QTest::keyClick(view->windowHandle(), Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);  // byte 1 bit 0 back
    QCOMPARE(Coding(), std::string("3D2F0340078002"));
    QCOMPARE(list->currentRow(), -1);
    // The take-over is undone and redone from the view, as in the main window.
    QTest::keyClick(view->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Coding(), std::string("3D2E0340078002"));
    QTest::keyClick(view->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Coding(), std::string("3D2F0340078002"));

    QTest::keyClick(view->windowHandle(), Qt::Key_F6);
    QTRY_VERIFY(window->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)));
    Press(Qt::Key_F6);
    QTRY_VERIFY(view->isActiveWindow());
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(form->View().activeWindow, FormWindow::Main);
    QVERIFY(!form->CloseRequested());
    QCOMPARE(Coding(), std::string("3D2F0340078002"));
  }

  // Ctrl+V in the view's list takes the clipboard's coding as the reference and leaves the keyboard in
  // the list: Ctrl+A and Enter take the whole reference over, digit for digit. The drop-down puts the
  // original back, and the field reads as its caption with the reason it refuses a text.
  void aReferenceIsPastedAndTakenOverByTheKeyboard() {
    PressInNextModal(Qt::Key_Return);  // no label file for the module
    Open({"3D0F0340078002", "19", "CAN Gateway"});
    Press(Qt::Key_D, Qt::ControlModifier);
    auto* view = window->findChild<QDialog*>();
    QVERIFY(view);
    auto* list = view->findChild<QListWidget*>();
    auto* field = view->findChild<QLineEdit*>();
    auto* references = view->findChild<QComboBox*>();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(references->count(), 2);  // the original, and the log not yet written
    QCOMPARE(references->currentIndex(), 0);
    QCOMPARE(field->text(), QString("3D0F0340078002"));

    QApplication::clipboard()->setText("3d 2f 03 40 07 80 03");
    QTest::keyClick(view->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QString("3d 2f 03 40 07 80 03"));
    QCOMPARE(references->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->count(), 2);
    auto* take = view->findChildren<QPushButton*>().at(0);
    QCOMPARE(take->text(), ToQString(Text(TextKey::STakeButton)));
    QVERIFY(!take->isEnabled());
    auto clickLine = [&](int row, Qt::KeyboardModifiers modifiers) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    };
    clickLine(1, Qt::NoModifier);
    clickLine(0, Qt::ControlModifier);  // a second line with Ctrl
    QCOMPARE(form->View().changes.chosen, (std::vector<std::size_t>{0, 1}));
    QCOMPARE(form->View().changes.current, std::optional<std::size_t>(0));
    clickLine(0, Qt::ControlModifier);  // and off again
    QCOMPARE(form->View().changes.chosen, std::vector<std::size_t>{1});
    list->setFocus();
    QTest::keyClick(view->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectedItems().size(), 2);
    QVERIFY(take->isEnabled());
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);
    QCOMPARE(Coding(), std::string("3d2f0340078003"));

    field->setFocus();
    QTest::keyClicks(field, "G");  // typed at the end: refused, and kept
    QCOMPARE(field->text(), QString("3d 2f 03 40 07 80 03G"));
    QTest::keyClick(view->windowHandle(), Qt::Key_E, Qt::AltModifier);  // a disabled button's letter: no typing
    QCOMPARE(field->text(), QString("3d 2f 03 40 07 80 03G"));
    QVERIFY(!field->accessibleDescription().isEmpty());
    QCOMPARE(field->accessibleName(), ToQString(CaptionedControlName(Text(TextKey::SReferenceFieldCaption))));
    QCOMPARE(list->count(), 1);
    references->setFocus();
    QTest::keyClick(references, Qt::Key_Home);  // the drop-down's own key chooses the original
    QCOMPARE(references->currentIndex(), 0);
    QCOMPARE(field->text(), QString("3D0F0340078002"));
    QCOMPARE(take->text(), ToQString(Text(TextKey::SRevertButton)));
    QCOMPARE(list->count(), 2);  // the changes against the original
  }

  // An open list takes Escape itself: it closes only the list, and the window stays.
  void escapeInAnOpenListClosesOnlyTheList() {
    Open({"03091200000000", "09", "Osvetleni"}, "09-Osvetleni-7Byte.xpl");
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    auto* list = Widget<QComboBox>(ids::Numbered(ids::kParameterList, 0));
    QVERIFY(list && list->isVisible());
    list->setFocus();
    list->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup->window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!form->CloseRequested());
    QVERIFY(window->isVisible());
    QCOMPARE(Coding(), std::string("03091200000000"));
  }

  // Alt with a letter that no button carries types nothing into the focused field.
  void anAltLetterIsNoTyping() {
    PressInNextModal(Qt::Key_Return);  // no label file for the module
    Open({"3D0F0340078002", "19", "CAN Gateway"});
    QTest::mouseClick(ByteField(3), Qt::LeftButton);
    ByteField(3)->selectAll();
    QTest::keyClicks(ByteField(3), "7");
    Press(Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(ByteField(3)->text(), QString("7"));
  }

  // A right-aligned caption wider than its place overflows to the left and keeps its right edge.
  void aLabelsTextIsNeverCut() {
    Open();
    ControlView drawn = *form->View().Find(ids::kBinaryCaption);
    QWidget parent;
    auto* caption = qobject_cast<QLabel*>(CreateWidget(drawn, &parent));
    DrawControl(caption, drawn, nullptr);
    const int right = caption->geometry().right();
    ControlView longer = drawn;
    longer.text = "Binarni hodnota bajtu:";
    DrawControl(caption, longer, &drawn);
    QCOMPARE(caption->geometry().right(), right);
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    QVERIFY(caption->width() > drawn.place.width);
  }

  // A text that would run beyond the window's edge stops there in "…" and shows the whole text in its
  // tooltip; the same label with a short text again shows it whole, without a tooltip. Buttons show the
  // model's tooltip with their keys.
  void aTextBeyondTheWindowsEdgeEndsInAnEllipsis() {
    Open();
    QCOMPARE(Widget<QPushButton>(ids::kChangesButton)->toolTip(), QString("Zmeny (Ctrl+D, Alt+Z)"));
    ControlView shortText = *form->View().Find(ids::Numbered(ids::kBitText, 7));
    shortText.text = "Level control";
    QWidget parent;
    parent.setFixedSize(MainForm::kClientWidth, MainForm::kClientHeight);
    auto* label = qobject_cast<QLabel*>(CreateWidget(shortText, &parent));
    DrawControl(label, shortText, nullptr);
    ControlView longText = shortText;
    longText.text =
        "All-wheel drive with the electronically controlled centre differential, the torque vectoring "
        "rear axle and its own fault memory";
    DrawControl(label, longText, &shortText);
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->geometry().right() < parent.width());
    QCOMPARE(label->toolTip(), QString::fromStdString(longText.text));
    DrawControl(label, shortText, &longText);
    QCOMPARE(label->text(), QString("Level control"));
    QCOMPARE(label->toolTip(), QString());
  }

  // Ctrl+F opens the overview with the cursor in its search field; typing filters, Enter goes to the
  // bit in the main window, and a line's check box toggles the bit there.
  void theOverviewFindsAndActs() {
    Open();
    QFile::copy(QString(TARVO_SOURCE_DIR) + "/Labels/19-CAN Gateway-7Byte.xpl",
                folder->filePath("Labels/g.xpl"));
    PasteCoding("3D0F0340078002");
    platform->nextFile = std::filesystem::path(folder->filePath("Labels/g.xpl").toStdU16String());
    QTest::mouseClick(Widget<QPushButton>(ids::kReadLabelsButton), Qt::LeftButton);
    Press(Qt::Key_F, Qt::ControlModifier);
    QDialog* view = nullptr;
    for (auto* dialog : window->findChildren<QDialog*>())
      if (dialog->windowTitle() == ToQString(Text(TextKey::SOverviewTitle))) view = dialog;
    QVERIFY(view && view->isVisible());
    auto* search = view->findChild<QLineEdit*>();
    QTRY_COMPARE(QApplication::focusWidget(), search);
    QTest::keyClicks(search, "PARKING AID");
    auto* list = view->findChild<QListWidget*>();
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().endsWith("Parking aid"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(form->View().selectedByte, 2);
    QCOMPARE(Focused(), ids::Numbered(ids::kBitBox, 5));
    QTRY_COMPARE(window->focusWidget(), Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)));

    list->item(0)->setCheckState(Qt::Checked);  // the line's box, as the user ticks it
    QCOMPARE(Widget<QLineEdit>(ids::kCodingField)->text(), QString("3D2F0340078002"));
    QVERIFY(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5))->isChecked());
    QVERIFY(list->item(0)->text().startsWith("* "));
    // A screen reader reads the changed line with its mark in words.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(list)->child(0);
    QVERIFY(line);
    QCOMPARE(line->text(QAccessible::Name),
             list->item(0)->text().mid(2) + ", " + ToQString(Text(TextKey::SChangedMark)));
  }

  // Closed by Escape, the overview tells the model where it stood; opened again it stands there, in
  // the size the user gave it, whatever its hidden window was moved to meanwhile.
  void theOverviewReopensWhereItWasLeft() {
    Open();
    Press(Qt::Key_F, Qt::ControlModifier);
    auto* view = window->findChild<QDialog*>();
    QVERIFY(view && view->isVisible());
    view->setGeometry(300, 10, 400, 280);  // above the main window: over none of its working controls
    const QRect left = view->frameGeometry();
    QTest::keyClick(view->findChild<QLineEdit*>(), Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(form->View().overview.frame, std::optional<ScaledFrame>(ScaledFrameOf(left)));  // device-independent: 96 dpi
    view->move(0, 0);
    Press(Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->frameGeometry(), left);

    // Left over the hand-over button, it opens again clear of it.
    QWidget* handOver = Widget<QPushButton>(ids::kHandOverButton);
    const QRect button(handOver->mapToGlobal(QPoint(0, 0)), handOver->size());
    view->move(button.topLeft() - QPoint(10, 10));
    QTest::keyClick(view->findChild<QLineEdit*>(), Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    Press(Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(view->isVisible());
    QVERIFY(!view->frameGeometry().intersects(button));
  }

  void pageUpIsSeenBeforeTheFocusedField() {
    Open();
    PasteCoding("3D0F0340078002");
    QTest::mouseClick(ByteField(0), Qt::LeftButton);
    Press(Qt::Key_PageUp);
    QCOMPARE(form->View().selectedByte, 2);
    QCOMPARE(QApplication::focusWidget(), ByteField(1));
    QCOMPARE(Widget<QLineEdit>(ids::kDecimalField)->text(), QString("15"));
    Press(Qt::Key_PageUp, Qt::ControlModifier);  // Ctrl: nothing
    QCOMPARE(form->View().selectedByte, 2);
  }

  // Tab goes from the chosen byte's field to its values and boxes, Page Up taking that stop along.
  void tabReachesTheChosenBytesBoxes() {
    Open();
    PasteCoding("3D0F0340078002");
    QTest::mouseClick(ByteField(5), Qt::LeftButton);
    Press(Qt::Key_PageUp);
    QCOMPARE(QApplication::focusWidget(), ByteField(6));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Widget<QLineEdit>(ids::kBinaryField));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 0)));
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ByteField(6));
  }

  // The hand-over by its Alt letter says so in the status bar, and the hint of the button under the mouse
  // does not take its place; a long coding typed over the field gets the long caption back.
  void aHandOverIsConfirmedAndTheCaptionComesBack() {
    Open();
    QLineEdit* coding = Widget<QLineEdit>(ids::kCodingField);
    QTest::keyClicks(coding, "3D0F0340078002");
    QCOMPARE(window->windowTitle(), ToQString(Text(TextKey::SCaptionLong)) + " ");
    Press(Qt::Key_K, Qt::AltModifier);  // "&Kopiruj novy kod"
    QLabel* status = Widget<QLabel>(ids::kStatusBar);
    const QString handedOver = ToQString(FillText(Text(TextKey::SHandedOver), {"3D0F0340078002"}));
    QTRY_COMPARE(status->text(), handedOver);
    const QPoint button = Widget<QPushButton>(ids::kHandOverButton)->geometry().center();
    QTest::mouseMove(window->windowHandle(), button);
    QTest::mouseMove(window->windowHandle(), button + QPoint(1, 1));
    QTest::qWait(50);
    QCOMPARE(status->text(), handedOver);
  }

  void aHintFollowsARealMouseMove() {
    Open();
    const QPoint readLabels = Widget<QPushButton>(ids::kReadLabelsButton)->geometry().center();
    QTest::mouseMove(window->windowHandle(), readLabels);  // the start text stands until the user acts
    QTest::qWait(50);
    QCOMPARE(Widget<QLabel>(ids::kStatusBar)->text(), ToQString(Text(TextKey::SStartHint)));
    QTest::mouseClick(Widget<QLineEdit>(ids::kCodingField), Qt::LeftButton);
    QTest::mouseMove(window->windowHandle(), readLabels + QPoint(1, 1));
    QTRY_COMPARE(Widget<QLabel>(ids::kStatusBar)->text(), ToQString(Text(TextKey::SReadInfoHint)));
    QTest::mouseMove(window->windowHandle(), QPoint(500, 100));  // the bare window area
    QTRY_COMPARE(Widget<QLabel>(ids::kStatusBar)->text(), QString());
  }

  void f1OpensTheAboutBoxAndEscapeClosesIt() {
    Open();
    QString caption;
    PressInNextModal(Qt::Key_Escape, &caption);
    Press(Qt::Key_F1);
    QCOMPARE(caption, ToQString(Text(TextKey::SAboutCaption)));
    QVERIFY(window->isVisible());
  }

  // What a screen reader finds through Qt's accessibility is what the model names, widget by widget:
  // after a byte was chosen and one of its bits changed.
  void everyWidgetReadsAsTheModelNamesIt() {
    Open({"3D0F0340078002", "19", "CAN Gateway"}, "19-CAN Gateway-7Byte.xpl");
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)), Qt::LeftButton);
    int named = 0;
    for (const ControlView& control : form->View().controls) {
      QWidget* widget = window->WidgetOf(control.id);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(accessible, control.id.c_str());
      if (!control.accessibleName.empty()) {
        QCOMPARE(accessible->text(QAccessible::Name), ToQString(control.accessibleName));
        ++named;
      }
      if (!control.accessibleDescription.empty())
        QCOMPARE(accessible->text(QAccessible::Description), ToQString(control.accessibleDescription));
    }
    QVERIFY(named > 60);
    const QString changed = ToQString(Text(TextKey::SChangedMark));
    QCOMPARE(Name(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5))), QString("Bit 5: Parking aid"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ByteField(1))->text(QAccessible::Description),
             "2F, " + changed);
    QCOMPARE(Name(Widget<QLineEdit>(ids::kCodingField)), ToQString(Text(TextKey::SCodingFieldName)));
  }

  void theAboutBoxReadsItsTexts() {
    Open();
    QStringList names;
    PressInNextModal(Qt::Key_Escape, nullptr, [&names](QWidget& box) {
      for (QWidget* widget : box.findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget)) names << Name(widget);
    });
    Press(Qt::Key_F1);
    QVERIFY(names.contains("Tarvo"));
    QVERIFY(names.contains("Ok"));
    QVERIFY(names.contains(ToQString(Text(TextKey::SMakerSite))));
    QVERIFY(!names.contains(QString()));
  }

  // Under a high-contrast palette the window draws in its colours, taken up while it runs, and in the
  // designed ones again when the palette goes back.
  void aHighContrastPaletteDrawsInItsColours() {
    Open();
    PasteCoding("3D0F0340078002");
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)), Qt::LeftButton);
    const QPalette designed = QApplication::palette();
    QVERIFY(!HighContrastColors(designed));
    struct PaletteBack {
      QPalette palette;
      ~PaletteBack() { QApplication::setPalette(palette); }
    } back{designed};
    QPalette contrast = designed;
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    contrast.setColor(QPalette::Highlight, Qt::cyan);
    contrast.setColor(QPalette::Link, Qt::yellow);
    QApplication::setPalette(contrast);
    QLineEdit* coding = Widget<QLineEdit>(ids::kCodingField);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(coding->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(coding->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(ByteField(1)->palette().color(QPalette::Text), QColor(Qt::cyan));  // the selected byte
    QCOMPARE(ByteField(0)->palette().color(QPalette::Text), QColor(Qt::white));
    QWidget* mark = window->WidgetOf(ids::Numbered(ids::kByteMark, 1));
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->palette().color(QPalette::Window), QColor(Qt::cyan));
    QCOMPARE(Widget<QLabel>(ids::kExampleLink)->palette().color(QPalette::WindowText), QColor(Qt::yellow));

    QApplication::setPalette(designed);
    QCOMPARE(window->palette().color(QPalette::Window), ToQColor(colors::kWindow));
    QCOMPARE(coding->palette().color(QPalette::Text), ToQColor(colors::kAqua));
    QCOMPARE(mark->palette().color(QPalette::Window), ToQColor(colors::kRed));
  }

  // A recipe opens in its preview beside the window with the keyboard there, refused lines in red;
  // Escape closes it and changes nothing; applied, after the question, it closes with a message.
  void aRecipeIsPreviewedAndApplied() {
    Open({"3D0F0340078002", "19", "CAN Gateway"}, "19-CAN Gateway-7Byte.xpl");
    QDir(folder->path()).mkpath("Recepty");
    const QString recipe = folder->filePath("Recepty/gateway.tvr");
    QFile::copy(QString(TARVO_SOURCE_DIR) + "/Recepty/Gateway-parkovaci-asistent.tvr", recipe);
    platform->nextFile = std::filesystem::path(recipe.toStdU16String());
    Press(Qt::Key_R, Qt::ControlModifier);
    auto* preview = window->findChild<QDialog*>();
    QVERIFY(preview && preview->isVisible());
    QTRY_VERIFY(preview->isActiveWindow());
    QCOMPARE(preview->windowTitle(), QString("Recept: Parkovaci asistent a tazne zarizeni"));
    auto* list = preview->findChild<QListWidget*>();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QString("Byte 1 Bit 5 Parking aid: 0 -> 1"));
    QCOMPARE(list->item(2)->foreground().color(), ToQColor(MarkedLineColor(std::nullopt)));
    QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(), list->item(0)->text());
    auto* apply = preview->findChild<QPushButton*>();
    QVERIFY(apply->isEnabled());
    QCOMPARE(apply->text(), ToQString(Text(TextKey::SRecipeApplyButton)));

    QTest::keyClick(preview->windowHandle(), Qt::Key_Escape);
    QVERIFY(!preview->isVisible());
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(Coding(), std::string("3D0F0340078002"));

    QTest::mouseClick(Widget<QPushButton>(ids::kRecipeButton), Qt::LeftButton);
    QVERIFY(preview->isVisible());
    PressInNextModal(Qt::Key_Return, nullptr, [](QWidget& modal) {  // the user answers Yes
      if (auto* box = qobject_cast<QMessageBox*>(&modal)) box->button(QMessageBox::Yes)->setFocus();
    });
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(Coding(), std::string("3D6F0340078002"));
    QVERIFY(!preview->isVisible());
    QCOMPARE(Widget<QLabel>(ids::kStatusBar)->text(), ToQString(Text(TextKey::SRecipeAppliedFew)).replace("%s", "2"));
  }

  void loadingALabelFileThroughTheWindow() {
    Open();
    QFile::copy(QString(TARVO_SOURCE_DIR) + "/Labels/19-CAN Gateway-7Byte.xpl",
                folder->filePath("Labels/gateway.xpl"));
    PasteCoding("3D0F0340078002");
    platform->nextFile = std::filesystem::path(folder->filePath("Labels/gateway.xpl").toStdU16String());
    QTest::mouseClick(Widget<QPushButton>(ids::kReadLabelsButton), Qt::LeftButton);
    QCOMPARE(window->windowTitle(), QString("gateway.xpl"));
    QCOMPARE(Widget<QLabel>(ids::Numbered(ids::kBitText, 0))->text(), QString("Engine control module"));
    QCOMPARE(Widget<QLabel>(ids::Numbered(ids::kBitText, 0))->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
  }

  void escapeClosesAndStoresThePosition() {
    Open();
    QFile ini(folder->filePath("Tarvo.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("; shared\r\n[Other]\r\nPath=C:\\Tools\\Diag\r\n[Software]\r\nScreen-x=1\r\n");
    ini.close();
    window->move(123, 145);
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(
        ini.readAll(),
        QByteArray(
            "; shared\r\n[Other]\r\nPath=C:\\Tools\\Diag\r\n[Software]\r\nScreen-x=123\r\nScreen-y=145\r\n"));
  }

  // A box's own buttons speak the edition's language, from Qt's translations for it (English where
  // there are none), and their Alt letters answer: here Yes to the close question.
  void theBoxesButtonsSpeakTheEditionsLanguage_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("qtTranslations");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("Czech") << "cs" << true << "&Ano" << "&Ne";
    QTest::newRow("English") << "en" << true << "&Yes" << "&No";
    QTest::newRow("Czech without Qt's translations") << "cs" << false << "&Yes" << "&No";
  }
  void theBoxesButtonsSpeakTheEditionsLanguage() {
    QFETCH(QString, edition);
    QFETCH(bool, qtTranslations);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    struct EditionInForce {
      std::string before{CurrentEdition().name};
      explicit EditionInForce(const QString& name) { SelectEdition(name.toStdString()); }
      ~EditionInForce() { SelectEdition(before); }
    } inForce(edition);
    const QTemporaryDir noTranslations;
    Make("19-CAN Gateway-7Byte.xpl",
         qtTranslations ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : noTranslations.path());
    window->Start({"3D0F0340078002", "19", "CAN Gateway"});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(ByteField(1), Qt::LeftButton);
    QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)), Qt::LeftButton);
    // The box's Yes by its Alt letter once it reads as expected; otherwise, or when the letter
    // presses nothing, Escape (No), so that the test goes on to report it.
    QString shownYes, shownNo;
    bool lettered = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isActiveWindow()) return;
      QAbstractButton* boxYes = box->button(QMessageBox::Yes);
      if (lettered && boxYes->isDown()) return;  // the letter's click is under way
      shownYes = boxYes->text();
      shownNo = box->button(QMessageBox::No)->text();
      if (lettered || shownYes != yes) return QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      lettered = true;
      const QChar letter = yes.at(yes.indexOf('&') + 1).toUpper();
      QTest::keyClick(box->windowHandle(), Qt::Key(letter.unicode()), Qt::AltModifier);
    });
    answer.start(20);
    Press(Qt::Key_Escape);
    QCOMPARE(shownYes, yes);
    QCOMPARE(shownNo, no);
    QTRY_VERIFY(!window->isVisible());  // Yes closes
  }

  // The stop file closes the window, and first every box of the program that is open: the box
  // answers nothing (a question No, a dialog no file), nothing is handed over, Tarvo.ini is stored.
  void theStopFileClosesEveryBoxAndTheWindow_data() {
    QTest::addColumn<std::function<void()>>("openBox");
    // What the box open as the stop file is written reads: a message box's text, another box's caption.
    QTest::addColumn<QString>("reads");
    const std::vector<std::string> gateway = {"3D0F0340078002", "19", "CAN Gateway"};
    const QString label = "19-CAN Gateway-7Byte.xpl";
    QTest::newRow("no box") << std::function<void()>([this] { Open(); }) << QString();
    QTest::newRow("the label error at start") << std::function<void()>([this] {
      Make();
      window->Start({"3D0F0340078002", "19", "No Such Module"});
    }) << "19-No Such Mod-7Byte.xpl";
    QTest::newRow("the hand-over question") << std::function<void()>([this, gateway, label] {
      Open(gateway, label);
      PasteCoding("3D0F03400780");  // a byte short of the original
      QTest::mouseClick(Widget<QPushButton>(ids::kHandOverButton), Qt::LeftButton);
    }) << ToQString(Text(TextKey::SCheckQuestion));
    QTest::newRow("the close question") << std::function<void()>([this, gateway, label] {
      Open(gateway, label);
      QTest::mouseClick(ByteField(1), Qt::LeftButton);
      QTest::mouseClick(Widget<QCheckBox>(ids::Numbered(ids::kBitBox, 5)), Qt::LeftButton);
      Press(Qt::Key_Escape);
    }) << ToQString(Text(TextKey::SCloseWithoutHandOverOne)).section('%', 0, 0);
    QTest::newRow("the file dialog") << std::function<void()>([this] {
      Open();
      PasteCoding("3D0F0340078002");
      platform->realFileDialog = true;
      QTest::mouseClick(Widget<QPushButton>(ids::kReadLabelsButton), Qt::LeftButton);
    }) << ToQString(Text(TextKey::SOpenXplTitle));
    QTest::newRow("the about box") << std::function<void()>([this] {
      Open();
      Press(Qt::Key_F1);
    }) << ToQString(Text(TextKey::SAboutCaption));
  }
  void theStopFileClosesEveryBoxAndTheWindow() {
    QFETCH(std::function<void()>, openBox);
    QFETCH(QString, reads);
    QElapsedTimer sinceStop;
    QString boxStopped;       // what the box open as the stop file was written read
    bool boxStayed = false;   // it outlived the stop, and the test closed it
    const bool withBox = !reads.isEmpty();
    const int poll = MainForm::kTimerIntervalMs;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!sinceStop.isValid() && (withBox ? box != nullptr : window && window->isActiveWindow())) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
          boxStopped = message->text();
        else if (box)
          boxStopped = box->windowTitle();
        QFile stop(folder->filePath("stop-lch.txt"));
        QVERIFY(stop.open(QIODevice::WriteOnly));
        sinceStop.start();
      } else if (box && sinceStop.isValid() && sinceStop.elapsed() > 3 * poll) {
        boxStayed = true;
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      }
    });
    watch.start(20);
    openBox();
    QTRY_VERIFY_WITH_TIMEOUT(sinceStop.isValid() && !window->isVisible(), 5 * poll);
    const qint64 closedAfter = sinceStop.elapsed();
    QVERIFY2(boxStopped.contains(reads), qPrintable(boxStopped));
    QVERIFY2(!boxStayed, qPrintable("the stop file left the box open: " + boxStopped));
    QVERIFY2(closedAfter < 2 * poll, qPrintable(QString("closed %1 ms after the stop file").arg(closedAfter)));
    QVERIFY(!QFile::exists(folder->filePath("from-lch.txt")));
    QVERIFY(QFile::exists(folder->filePath("Tarvo.ini")));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
