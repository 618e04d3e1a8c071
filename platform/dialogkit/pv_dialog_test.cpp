/*
 * Runs PVDialog through whole dialogs: template arrays describe the controls, ResourceRegistration
 * objects enter the templates in the registry, and the tests create dialogs by template id and
 * work their widgets through DialogDriver. TestDialog puts commands, counters and control objects
 * on template 9001, while templates 9002 to 9005 are opened with a plain PVDialog. Closing and
 * deleting are separate steps: a closed dialog object lives until RunDeferredDeletions, so a test
 * may look at it in between. What a test leaves open is closed and deleted by the fixture.
 */
#include "platform/dialogkit/pv_dialog.h"

#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/dialog_units.h"
#include "platform/framework/check_box.h"
#include "platform/framework/combo_box.h"
#include "platform/framework/deferred_delete.h"
#include "platform/framework/edit.h"
#include "platform/framework/exception_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/testing/window_system_keys.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace platform {
namespace {

// A template with one control of each kind; Quit carries the default-button style.
constexpr ControlTemplate kEveryKind[] = {
    {201, ControlKind::Edit, 0, "", {10, 4, 40, 12}},
    {202, ControlKind::Result, 0, "", {10, 20, 40, 12}},
    {203, ControlKind::Status, kMultiline, "", {10, 36, 80, 24}},
    {-1, ControlKind::Label, 0, "label", {60, 4, 30, 8}},
    {-1, ControlKind::GroupBox, kGroup, "Sides:", {100, 0, 60, 50}},
    {211, ControlKind::RadioButton, kGroup, "Left", {104, 10, 40, 10}},
    {212, ControlKind::RadioButton, 0, "Right", {104, 20, 40, 10}},
    {213, ControlKind::RadioButton, kGroup, "Power", {104, 30, 40, 10}},
    {214, ControlKind::RadioButton, 0, "N", {104, 40, 40, 10}},
    {220, ControlKind::CheckBox, kGroup, "check", {10, 64, 40, 10}},
    {230, ControlKind::ComboBox, kSorted, "", {10, 78, 40, 50}},
    {231, ControlKind::ComboList, 0, "", {60, 78, 40, 50}},
    {240, ControlKind::PushButton, 0, "&go", {170, 4, 20, 12}},
    {1, ControlKind::DefaultPushButton, 0, "&Q", {170, 20, 20, 12}},
    {242, ControlKind::PushButton, 0, "&H", {170, 36, 20, 12}},
    {250, ControlKind::Icon, 0, "", {170, 52, 20, 20}},
    {-1, ControlKind::Frame3D, 0, "", {0, 96, 200, 2}},
    {-1, ControlKind::BlackFrame, 0, "", {6, 0, 50, 36}},  // round 201 and 202, listed after them
};

// A function static is built on the first call, so the bytes exist when EveryKind needs them
// during static initialization, and they stay alive as long as the resource made from them.
const std::vector<std::uint8_t> &EveryKindDefinitions() {
    // The inner parentheses of 230's text show that a message runs to its last parenthesis, not
    // its first. Controls without an entry, such as 211 and 240, must show an empty help line.
    static const std::vector<std::uint8_t> bytes = EncodeControlDefinitions(
        {false,
         {{201, {"@HELPMSG1(the input)"}}, {202, {"@HELPMSG1(the result)"}}, {230, {"@HELPMSG1(a (sorted) list)"}}},
         {}});
    return bytes;
}

const DialogResource &EveryKind() {
    static const DialogResource r{9001,
                                  "every kind",
                                  0x90cb0000u,
                                  {30, 22, 200, 100},
                                  kEveryKind,
                                  true,
                                  EveryKindDefinitions(),
                                  "pv_dialog_test"};
    return r;
}

// Without a compute button or help lines, like the About box.
constexpr ControlTemplate kIconOnly[] = {
    {126, ControlKind::Label, kCentre, "About", {36, 7, 120, 60}},
    {1, ControlKind::Icon, 0, "", {4, 27, 26, 20}},
};
// With no control definitions the window gets no room for a help line, so 92 units make exactly
// 184 pixels.
const DialogResource kIconOnlyResource{9002, "", 0x94480080u, {44, 19, 182, 92}, kIconOnly, false, {}, "test"};

// Labels that mark a character with '&', and one whose "&&" is a plain '&'.
constexpr ControlTemplate kMnemonics[] = {
    {301, ControlKind::Edit, 0, "", {30, 4, 40, 12}},
    {-1, ControlKind::Label, kGroup, "&x", {4, 20, 20, 8}},
    {302, ControlKind::Edit, 0, "", {30, 20, 40, 12}},
    {-1, ControlKind::Label, kGroup, "a&&b", {4, 36, 20, 8}},
    {303, ControlKind::Edit, 0, "", {30, 36, 40, 12}},
    {304, ControlKind::PushButton, 0, "&go", {80, 4, 20, 12}},
};
// It names no font, so the template font test also uses it as the plain case.
const DialogResource kMnemonicsResource{
    9004, "mnemonics", 0x90cb0000u, {30, 22, 110, 52}, kMnemonics, false, {}, "test"};

// The test's templates, registered when the test program starts.
struct ResourceRegistration {
    // The registry stores the address of the resource, not a copy, so only objects with static
    // storage may be passed here.
    explicit ResourceRegistration(const DialogResource &resource) { RegisterDialogResource(resource); }
};

// Objects in one file are initialized in the order they are declared. Registration reads the
// resource's id at once, so these lines must stay below the resources they name.
const ResourceRegistration registerEveryKind(EveryKind());
const ResourceRegistration registerMnemonics(kMnemonicsResource);
const ResourceRegistration registerIconOnly(kIconOnlyResource);

// A dialog on the every-kind template with a compute counter.
class TestDialog : public PVDialog {
public:
    // The control objects are made by id before Create builds any widget, and SetupWindow checks
    // that they are bound by then. The id parameter lets a test ask for a template that is not
    // registered, such as 8999.
    explicit TestDialog(QWidget *parent = nullptr, int id = 9001) : PVDialog(parent, id) {
        input = new TEdit(this, 201, 81);
        result = new TEdit(this, 202, 81);
        status = new TEdit(this, 203, 81);
        left = new TRadioButton(this, 211);
        right = new TRadioButton(this, 212);
        power = new TRadioButton(this, 213);
        n = new TRadioButton(this, 214);
        // The size of 80 leaves room for 79 characters: the combo box test enters 100 and reads a
        // length of 79.
        sorted = new TComboBox(this, 230, 80);
        list = new TComboBox(this, 231, 80);
    }
    // The table is tried first, so command 1 ends in CmQuit here instead of in the base class. A
    // command it does not list goes on to PVDialog::Find.
    bool Find(int command) override {
        static constexpr Response<TestDialog> table[] = {
            {240, &TestDialog::CmGo}, {1, &TestDialog::CmQuit}, {242, &TestDialog::CmHelp}};
        return Respond(*this, table, command) || PVDialog::Find(command);
    }
    bool CanClose() override { return mayClose; }

    TEdit *input, *result, *status;
    TRadioButton *left, *right, *power, *n;
    TComboBox *sorted, *list;
    int computed = 0, helped = 0;
    bool mayClose = true;
    // Runs inside the handler of button 240, so a test can close the dialog or throw while a
    // command is still being carried out.
    std::function<void()> onGo;

protected:
    void SetupWindow() override {
        PVDialog::SetupWindow();
        // Recorded during setup and not after Create, because a derived dialog has to be able to
        // use its controls already at this point.
        setupSawBound = input->IsBound();
        pvSetComputeButton(GetViewHandle(), 240);
    }

public:
    bool setupSawBound = false;

private:
    void CmGo() {
        // Counted before onGo runs, so a press whose handler throws is counted too.
        ++computed;
        if (onGo) onGo();
    }
    // CloseView(1) leaves the dialog open while CanClose returns false.
    void CmQuit() { CloseView(1); }
    void CmHelp() { ++helped; }
};

class PVDialogTest : public ::testing::Test {
protected:
    // Create is called on the finished object, so the SetupWindow that runs is TestDialog's. The
    // pointer returned is good only until the dialog is closed and the deferred deletions have
    // run.
    TestDialog *Open(QWidget *owner = nullptr) {
        auto *d = new TestDialog(owner);
        d->Create();
        return d;
    }
    void TearDown() override {
        // Closing with 2 does not ask CanClose, so a test that left mayClose false cannot keep its
        // dialog open into the next test.
        for (PVDialog *d : OpenDialogs()) d->CloseView(2);
        RunDeferredDeletions();
        // A box set by a test may hold references to that test's local variables, so it must not
        // outlive the test.
        SetExceptionBoxForTesting({});
    }
};

// A dialog unit is 2 pixels both across and down: control 201 at {10, 4, 40, 12} has to land on
// 20, 8, 80, 24.
TEST_F(PVDialogTest, LaysOutTheTemplateInFixedDialogUnits) {
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    DialogDriver d(*Open(&owner));
    QWidget *w = d.Window();
    EXPECT_EQ(w->objectName(), "pvView");
    EXPECT_EQ(w->windowTitle(), "every kind");
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_EQ(w->width(), 400);                     // 200 units of 2 pixels
    EXPECT_EQ(w->height(), 200 + 20);               // 100 units and the help line
    EXPECT_EQ(w->minimumSize(), w->maximumSize());  // 0x90cb0000 has no sizing border
    // The template's {30, 22} is measured from the inside of the owner, not from the screen, so
    // the expected (60, 44) is mapped through the owner.
    EXPECT_EQ(w->pos(), owner.mapToGlobal(QPoint(60, 44)));
    EXPECT_EQ(d.Control(201)->geometry(), QRect(20, 8, 80, 24));
    EXPECT_EQ(d.Control(242)->geometry(), QRect(340, 72, 40, 24));
    EXPECT_EQ(d.Control(250)->objectName(), "pvIcon");
}

TEST_F(PVDialogTest, APositionIsBelowTheOwnersMenuBar) {
    QMainWindow frame;
    frame.menuBar()->addMenu("&Normal");
    frame.setGeometry(50, 50, 600, 400);
    frame.show();
    DialogDriver d(*Open(&frame));
    // A QMainWindow's menu bar lies inside the window's own coordinates, so its height is added to
    // the 44 pixels that the template gives.
    EXPECT_EQ(d.Window()->pos(), frame.mapToGlobal(QPoint(60, 44 + frame.menuWidget()->height())));
}

TEST_F(PVDialogTest, ControlsBehaveAsTheirKinds) {
    TestDialog *dlg = Open();
    DialogDriver d(*dlg);
    EXPECT_TRUE(dlg->setupSawBound);
    EXPECT_FALSE(d.IsReadOnly(201));
    EXPECT_TRUE(d.IsReadOnly(202));
    EXPECT_EQ(d.Control(202)->focusPolicy() & Qt::TabFocus, 0);  // no tab stop
    EXPECT_TRUE(d.IsReadOnly(203));
    // The status control is both read-only and disabled, while the result above is read-only but
    // not checked for being disabled.
    EXPECT_FALSE(d.IsEnabled(203));
    ASSERT_NE(qobject_cast<QPlainTextEdit *>(d.Control(203)), nullptr);
    // Text goes in with carriage returns, and the widget's own text has bare line feeds.
    dlg->status->SetText("one\r\ntwo");
    EXPECT_EQ(d.Text(203), "one\ntwo");
    dlg->input->SetText("typed");
    EXPECT_EQ(dlg->input->GetText(), "typed");
    // Four bytes hold three characters and the closing zero, so "typed" is cut to "typ" and the
    // returned length is 3.
    char small[4];
    EXPECT_EQ(dlg->input->GetText(small, sizeof small), 3);
    EXPECT_STREQ(small, "typ");
}

// Frames listed after the controls they surround lie on top of them, yet a click on a control
// reaches it.
TEST_F(PVDialogTest, GroupBoxesAndFramesLetClicksThrough) {
    DialogDriver d(*Open());
    QWidget *w = d.Window();
    for (int id : {201, 202, 211, 212}) {
        QWidget *control = d.Control(id);
        // QWidget::childAt passes over widgets that are transparent to the mouse and returns the
        // deepest child at the point. That may be an inner part of the control, which is why an
        // ancestor counts as a hit below.
        QWidget *hit = w->childAt(control->geometry().center());
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit)) << id;
    }
}

TEST_F(PVDialogTest, TabOrderIsTemplateOrder) {
    DialogDriver d(*Open());
    // 202 and 203 are left out on purpose. The loop below looks at the focus policy and not at
    // whether a widget is enabled, so the disabled 203 must have no tab stop either.
    const int order[] = {201, 211, 212, 213, 214, 220, 230, 231, 240, 1, 242};
    QWidget *w = d.Control(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // Qt's focus chain also holds the window, labels and inner parts of combo boxes. Only a
        // tab stop that has a control id and lies directly in the window is compared.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || ControlIdOf(w) == 0 || w->parentWidget() != d.Window());
        EXPECT_EQ(ControlIdOf(w), order[i]) << "after " << order[i - 1];
    }
}

// The group style on 211 and on 213 starts a new group each time, so 211 and 212 exclude each
// other and so do 213 and 214, although one group box surrounds all four.
TEST_F(PVDialogTest, RadioButtonsExcludeWithinTheirGroup) {
    TestDialog *dlg = Open();
    DialogDriver d(*dlg);
    // One button in each group is checked first, so that the press on 212 has something to clear
    // in its own group and something to leave alone in the other.
    dlg->power->Check();
    dlg->left->Check();
    d.Press(212);
    EXPECT_TRUE(d.IsChecked(212));
    EXPECT_FALSE(d.IsChecked(211));
    EXPECT_TRUE(d.IsChecked(213)) << "another group changed";
    d.Press(212);  // a click on a checked button keeps it checked
    EXPECT_TRUE(d.IsChecked(212));
    dlg->n->Check();  // a program's check changes only its button
    EXPECT_TRUE(d.IsChecked(213));
    EXPECT_EQ(dlg->n->GetCheck(), BF_CHECKED);
}

TEST_F(PVDialogTest, ComboBoxesKeepTheirOrderAndText) {
    TestDialog *dlg = Open();
    DialogDriver d(*dlg);
    for (const char *item : {"Two", "Left", "Right"}) {
        dlg->sorted->AddString(item);
        dlg->list->AddString(item);
    }
    // Both boxes got Two, Left, Right. The sorted style puts them in alphabetical order, and the
    // box without it keeps the order of adding.
    EXPECT_EQ(d.Items(230), QStringList({"Left", "Right", "Two"}));
    EXPECT_EQ(d.Items(231), QStringList({"Two", "Left", "Right"}));
    // A bare QComboBox makes the first item added to it current. Here nothing may be selected
    // until the program or the user does so.
    EXPECT_EQ(dlg->sorted->GetText(), "");
    dlg->sorted->SetSelIndex(2);
    EXPECT_EQ(dlg->sorted->GetText(), "Two");
    d.SetText(230, "lower");
    EXPECT_EQ(dlg->sorted->GetText(), "lower");
    dlg->list->SetText("Left");
    // In the unsorted list Left was added second, so setting the text selects index 1.
    EXPECT_EQ(dlg->list->GetSelIndex(), 1);
    d.SetText(230, QString(100, 'x'));
    EXPECT_EQ(dlg->sorted->GetTextLen(), 79);
    // With three items, index 7 is out of range: the selection goes to -1 and the text typed
    // before is cleared as well.
    dlg->sorted->SetSelIndex(7);
    EXPECT_EQ(dlg->sorted->GetSelIndex(), -1);
    EXPECT_EQ(dlg->sorted->GetText(), "");
    // An item is selected first, so that clearing the list has a text to remove along with the
    // items.
    dlg->sorted->SetSelIndex(0);
    dlg->sorted->ClearList();
    EXPECT_EQ(dlg->sorted->GetCount(), 0);
    EXPECT_EQ(dlg->sorted->GetText(), "");
}

TEST_F(PVDialogTest, EnterPressesTheComputeButtonNotTheDefaultStyledQuit) {
    TestDialog *dlg = Open();
    DialogDriver d(*dlg);
    d.Focus(201);
    d.PressEnter();
    EXPECT_EQ(dlg->computed, 1);
    EXPECT_TRUE(d.IsOpen());
    for (int focused : {1, 242, 230}) {  // also with the focus on Quit, Help or a combo box
        d.Focus(focused);
        d.PressEnter();
    }
    // One press from the edit and three from the loop. Had Enter clicked the focused button
    // instead, Help would have been counted or Quit would have closed the window.
    EXPECT_EQ(dlg->computed, 4);
    EXPECT_EQ(dlg->helped, 0);
    EXPECT_TRUE(d.IsOpen());
}

TEST_F(PVDialogTest, ClosingWaysAndDeletionAfterTheMessage) {
    TestDialog *asked = Open();
    DialogDriver a(*asked);
    asked->mayClose = false;
    a.Press(1);
    EXPECT_TRUE(a.IsOpen()) << "command 1 asks whether the view may close";
    a.PressEscape();
    EXPECT_FALSE(a.IsOpen()) << "command 2 does not ask";

    DialogDriver b(*Open());
    b.CloseBySystem();
    EXPECT_FALSE(b.IsOpen());

    TestDialog *quit = Open();
    DialogDriver c(*quit);
    bool aliveAfterClose = false;
    // Closes the dialog from its own handler. CmGo is still running on the object at that moment,
    // so it must stay alive until the handler has returned.
    quit->onGo = [&] {
        quit->CloseView(1);
        aliveAfterClose = !c.IsDeleted();
    };
    c.Press(240);
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_FALSE(c.IsOpen());
    // All three windows are closed by now, one by Escape, one by the system and one from its
    // handler, yet the objects must still be there.
    for (const DialogDriver *d : {&a, &b, &c}) EXPECT_FALSE(d->IsDeleted());
    RunDeferredDeletions();
    for (const DialogDriver *d : {&a, &b, &c}) EXPECT_TRUE(d->IsDeleted());
}

TEST_F(PVDialogTest, ANestedPumpDoesNotDeleteEarly) {
    TestDialog *dlg = Open();
    DialogDriver d(*dlg);
    bool aliveInPump = false;
    QEventLoop loop;
    // The zero timer fires inside loop.exec, so the events processed in the callback form a pump
    // within a pump. A dialog closed there has to outlive the inner one, as callers further up may
    // still use it.
    QTimer::singleShot(0, &loop, [&] {
        d.Press(1);
        QCoreApplication::processEvents();
        aliveInPump = !d.IsDeleted();
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(aliveInPump);
    RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

TEST_F(PVDialogTest, TheOwnersEndTakesTheDialog) {
    auto *owner = new QWidget;
    owner->show();
    DialogDriver d(*Open(owner));
    // Qt destroys the dialog's window as a child of the owner. Nobody calls CloseView, so the
    // dialog object has to follow from the loss of its window.
    delete owner;
    RunDeferredDeletions();
    EXPECT_TRUE(d.IsDeleted());
}

TEST_F(PVDialogTest, ShowsTheFocusedControlsHelpLine) {
    DialogDriver d(*Open());
    // Controls without a help text come after ones that have it, so a line left over from the
    // previous control would be noticed. 202 is no tab stop but takes the focus when it is set
    // directly.
    const std::pair<int, const char *> lines[] = {
        {201, "the input"}, {230, "a (sorted) list"}, {211, ""}, {202, "the result"}, {240, ""}};
    for (const auto &[id, line] : lines) {
        d.Focus(id);
        EXPECT_EQ(d.HelpLine(), line) << id;
    }
}

TEST_F(PVDialogTest, WithoutAComputeButtonEnterAndTheIconAreCommandOne) {
    // No derived class adds a command table here, so command 1 is answered by PVDialog itself.
    auto *about = new PVDialog(nullptr, 9002);
    about->Create();
    DialogDriver d(*about);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Window()->height(), 184) << "no help line without help lines";
    EXPECT_TRUE(d.Window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    d.PressEnter();
    EXPECT_FALSE(d.IsOpen());

    // The first dialog is closed but not yet deleted, so a second one on the same template is
    // needed to try the icon.
    auto *again = new PVDialog(nullptr, 9002);
    again->Create();
    DialogDriver e(*again);
    e.Press(1);
    EXPECT_FALSE(e.IsOpen());
}

// Fonts from the definitions' font section: one control by id, the ones without an id by 0xFFFF.
constexpr ControlTemplate kFonts[] = {
    {121, ControlKind::Edit, 0, "", {4, 4, 40, 12}},
    {122, ControlKind::Edit, 0, "", {4, 20, 40, 12}},
    {-1, ControlKind::Label, 0, "label", {50, 4, 40, 8}},
};
const std::vector<std::uint8_t> &FontDefinitions() {
    // 122 gets no entry although it has an id. It must therefore keep the plain face, since the
    // entry for kNoControlId covers only controls without an id.
    static const std::vector<std::uint8_t> bytes = EncodeControlDefinitions(
        {true, {{121, {"@HELPMSG1(x)"}}}, {{121, 10, 1, "System"}, {kNoControlId, 10, 1, "System"}}});
    return bytes;
}
const DialogResource &FontResource() {
    static const DialogResource r{9003, "fonts", 0x90cb0000u, {0, 0, 100, 40}, kFonts, true, FontDefinitions(), "t"};
    return r;
}
const ResourceRegistration registerFonts(FontResource());

TEST_F(PVDialogTest, TheFontSectionSetsTheFacesOfItsControls) {
    auto *dlg = new PVDialog(nullptr, 9003);
    dlg->Create();
    DialogDriver d(*dlg);
    QWidget *label = nullptr;
    // The label has no id to look it up by, so it is found by its text.
    for (QWidget *w : d.Window()->findChildren<QWidget *>())
        if (w->property("text").toString() == "label") label = w;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(d.Control(121)->font().bold());
    EXPECT_TRUE(label->font().bold());
    EXPECT_FALSE(d.Control(122)->font().bold());
    // Size 10 gives 13 pixels, which agrees with 10 * 96 / 72 = 13.3 with the fraction dropped.
    EXPECT_EQ(d.Control(121)->font().pixelSize(), 13);
}

// A template's own font: every control takes it but the one its definitions give a face of its own.
const std::vector<std::uint8_t> &OwnFaceDefinitions() {
    // Only 122 has a font entry, so 121 shows the template's font and 122 the exception.
    static const std::vector<std::uint8_t> bytes = EncodeControlDefinitions({true, {}, {{122, 8, 1, "Courier"}}});
    return bytes;
}
const DialogResource &TemplateFontResource() {
    static const DialogResource r{
        9005, "template font", 0x94cf0040u, {0, 0, 100, 40}, kFonts, true, OwnFaceDefinitions(), "t", {"System", 10}};
    return r;
}
const ResourceRegistration registerTemplateFont(TemplateFontResource());

TEST_F(PVDialogTest, TheTemplatesFontIsTheFontOfItsControls) {
    auto *dlg = new PVDialog(nullptr, 9005);
    dlg->Create();
    DialogDriver d(*dlg);
    EXPECT_TRUE(d.Window()->font().bold());
    EXPECT_EQ(d.Control(121)->font().pixelSize(), 13);
    EXPECT_TRUE(d.Control(121)->font().bold());
    // Its own size of 8 gives 10 pixels, from 10.7 with the fraction dropped, and its face is not
    // bold. The template's System font must not override either.
    EXPECT_EQ(d.Control(122)->font().pixelSize(), 10);
    EXPECT_FALSE(d.Control(122)->font().bold());
    // Without a font of its own a template keeps the kit's plain face.
    auto *plain = new PVDialog(nullptr, 9004);
    plain->Create();
    EXPECT_FALSE(DialogDriver(*plain).Window()->font().bold());
    EXPECT_EQ(DialogDriver(*plain).Window()->font().pixelSize(), 12);
}

// The picture of `text` drawn as a plain label beside `like`, in the same window and place.
QImage PlainLabelPicture(QLabel &like, const QString &text) {
    // Having the same parent gives it the same inherited font and colours. As a local object it
    // leaves the window again on return.
    QLabel plain(text, like.parentWidget());
    plain.setTextFormat(like.textFormat());
    plain.setAlignment(like.alignment());
    plain.setWordWrap(like.wordWrap());
    plain.setGeometry(like.geometry());
    // QWidget::grab draws a widget that was never shown, so the label need not appear on the
    // screen.
    return plain.grab().toImage();
}

TEST_F(PVDialogTest, ALabelsAmpersandMarksItsKeyAndTheKeyGoesToTheNextControl) {
    auto *dialog = new PVDialog(nullptr, 9004);
    dialog->Create();
    DialogDriver d(*dialog);
    // Alt keys act as shortcuts only in the active window, so the test cannot go on without it.
    ASSERT_TRUE(testing::Activate(*d.Window()));
    QList<QLabel *> labels;
    // The dialog's help line is a QLabel too and would upset the count of two.
    for (QLabel *label : d.Window()->findChildren<QLabel *>())
        if (label->objectName() != "helpLine") labels.append(label);
    ASSERT_EQ(labels.size(), 2);
    QLabel *marked = labels[0]->text() == "&x" ? labels[0] : labels[1];
    // A QLabel without a buddy draws '&' as it stands, so an equal picture would mean that the
    // ampersand was not taken as a mark.
    EXPECT_NE(marked->grab().toImage(), PlainLabelPicture(*marked, "&x")) << "the '&' is drawn";

    d.Focus(301);
    // The label "&x" stands just before 302 in the template, so its key moves the focus there. The
    // event also carries the text "x", and the two empty edits show that it was not typed.
    testing::PressKey(*d.Control(301), Qt::Key_X, Qt::AltModifier, "x");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.Control(302));
    EXPECT_EQ(d.Text(301), "");
    EXPECT_EQ(d.Text(302), "");
    // "&&" marks nothing: Alt+B is no key of the dialog.
    testing::PressKey(*d.Control(302), Qt::Key_B, Qt::AltModifier, "b");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.Control(302));
}

TEST_F(PVDialogTest, AMissingTemplateRaisesTheWindowException) {
    auto *d = new TestDialog(nullptr, 8999);
    // Taken before Create, because the pointer may not be used once the dialog is gone, while the
    // token can still be asked.
    auto token = d->LifeToken();
    EXPECT_THROW(d->Create(), TXWindow);
    RunDeferredDeletions();
    EXPECT_TRUE(token.expired()) << "no dialog object remains";
}

TEST_F(PVDialogTest, AnExceptionInAHandlerOffersToResume) {
    TestDialog *dlg = Open();
    DialogDriver d(*dlg);
    std::string shown;
    SetExceptionBoxForTesting([&](const std::string &text) {
        shown = text;
        // Returning true means resume: the dialog stays open and the next press works as usual.
        return true;
    });
    int calls = 0;
    dlg->onGo = [&] {
        if (++calls == 1) throw std::runtime_error("bad thing");
    };
    d.Press(240);
    EXPECT_EQ(shown, "bad thing\n\nOK to resume?");
    d.Press(240);
    EXPECT_EQ(dlg->computed, 2);
    EXPECT_TRUE(d.IsOpen());
}

TEST_F(PVDialogTest, ViewHandlesNameLiveDialogsOnly) {
    TestDialog *a = Open();
    TestDialog *b = Open();
    EXPECT_NE(a->GetViewHandle(), b->GetViewHandle());
    EXPECT_NE(a->GetViewHandle(), 0);
    EXPECT_EQ(DialogOfView(a->GetViewHandle()), a);
    // The handle is copied out first, since the dialog can no longer be asked for it after the
    // deletions.
    const ViewHandle gone = a->GetViewHandle();
    a->CloseView(2);
    RunDeferredDeletions();
    EXPECT_EQ(DialogOfView(gone), nullptr);
    pvSetComputeButton(gone, 240);  // harmless on a handle that is gone
    // The second dialog keeps the button set in its own SetupWindow.
    EXPECT_EQ(b->ComputeButton(), 240);
}

}  // namespace
}  // namespace platform
