#pragma once
// Drives a live dialog by control id, through the same widgets and signals a user's
// typing and clicks go through. For tests:
//
//   auto *dlg = new PVdialog2Dlg(nullptr, 100);
//   dlg->Create();
//   platform::DialogDriver d(*dlg);
//   d.SetText(101, "1.96"); d.SetText(102, "0"); d.SetText(103, "1");
//   d.Press(105);
//   EXPECT_EQ(d.Text(104), "0.975");
//   d.Press(1); platform::RunDeferredDeletions(); EXPECT_TRUE(d.IsDeleted());
#include <QString>
#include <QStringList>
#include <QPointer>
#include <memory>

class QWidget;

namespace platform {

class PVDialog;

class DialogDriver {
public:
    explicit DialogDriver(PVDialog &dialog);

    // The control widget of `id` (fails the test run's expectations loudly if missing:
    // the functions below abort the test through a null check).
    QWidget *Control(int id) const;
    bool HasControl(int id) const { return Control(id) != nullptr; }

    // Edits and combo boxes: replaces the text as typing would (the typing limit holds).
    void SetText(int id, const QString &text);
    // Edits: key presses, one per character, at the cursor (the end after SetText).
    void Type(int id, const QString &text);
    // Edits: `text` on the clipboard, then the paste key (Ctrl+V) at the cursor.
    void Paste(int id, const QString &text);
    QString Text(int id) const;
    // Clicks a push button, check box or radio button.
    void Press(int id);
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    bool IsReadOnly(int id) const;
    // Combo boxes.
    QStringList Items(int id) const;
    void SelectItem(int id, int index);
    // Keys and the window's close box.
    void Focus(int id);
    void PressEnter();
    void PressEscape();
    void CloseBySystem();

    QString Caption() const;
    QString HelpLine() const;  // the help line of the focused control, whole (the dialog may show it cut)
    QWidget *Window() const;

    bool IsOpen() const;     // the window is there and shown
    bool IsDeleted() const;  // the dialog object is gone

private:
    QPointer<QWidget> window_;
    std::weak_ptr<const void> life_;
};

}  // namespace platform
