/*
 * Builds the widgets of a dialog from its template and wires them to one command callback.
 * Controls are made in template order, with geometry, focus, enabled state, look and font set as
 * they are made. Passes over the finished list follow, since they need controls that may come
 * later in the template: mnemonics first, then accessible names, then label relations. Radio
 * exclusion works through the group number kept as a property on the button. The widgets are
 * children of the window, which owns them.
 */
#include "platform/dialogkit/dialog_builder.h"

#include "platform/dialogkit/accessible_names.h"
#include "platform/dialogkit/dialog_units.h"
#include "platform/framework/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <cstring>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The kit's icon control: shows the program's icon and is a command when clicked.
class IconControl : public QLabel {
public:
    IconControl(QWidget *parent, std::function<void()> clicked) : QLabel(parent), clicked_(std::move(clicked)) {
        setObjectName(QStringLiteral("pvIcon"));
        setAlignment(Qt::AlignCenter);
        // The program's own icon: the owner's (the main window's), else the application's.
        const QWidget *owner = parent->window()->parentWidget();
        const QIcon icon = owner != nullptr ? owner->window()->windowIcon() : QApplication::windowIcon();
        setPixmap(icon.pixmap(32, 32));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        // Only a left release inside the icon counts, so dragging off before letting go cancels.
        // The last test matters because calling an empty std::function throws.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked_) clicked_();
    }

private:
    std::function<void()> clicked_;
};

bool Has(const ControlTemplate &c, ControlFlag flag) { return (c.flags & flag) != 0; }

// A frame drawn round other controls: a template may list it after them, so it lies on top, yet
// the clicks go through to the controls inside.
QWidget *Surround(QWidget *frame) {
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QWidget *MakeEdit(QWidget &window, const ControlTemplate &c, bool readOnly) {
    const QString text = QString::fromUtf8(c.text);
    if (Has(c, kMultiline)) {
        auto *edit = new QPlainTextEdit(&window);
        edit->setPlainText(text);
        edit->setReadOnly(readOnly);
        // Without this, Tab would type a tab character here and could not move the focus on.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto *edit = new QLineEdit(&window);
    edit->setText(text);
    edit->setReadOnly(readOnly);
    return edit;
}

QWidget *MakeCombo(QWidget &window, const ControlTemplate &c, bool editable) {
    auto *combo = new QComboBox(&window);
    combo->setEditable(editable);
    // Enter in an editable QComboBox would otherwise add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setProperty("sortedList", Has(c, kSorted));
    if (editable) combo->setEditText(QString::fromUtf8(c.text));
    return combo;
}

QWidget *MakeLabel(QWidget &window, const ControlTemplate &c) {
    auto *label = new QLabel(QString::fromUtf8(c.text), &window);
    label->setWordWrap(true);
    // Qt would otherwise guess whether a text is rich text, and labels may hold '<' and '>' as
    // comparison signs.
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (Has(c, kCentre))
        horizontal = Qt::AlignHCenter;
    else if (Has(c, kRight))
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QWidget *MakeControl(QWidget &window, const ControlTemplate &c, const std::function<void(int)> &command) {
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case ControlKind::Edit: return MakeEdit(window, c, false);
    case ControlKind::Result: return MakeEdit(window, c, true);
    case ControlKind::Status: {
        QWidget *edit = MakeEdit(window, c, true);
        // Disabled on top of read-only, so it takes no focus and is passed over as the target of a
        // label's key.
        edit->setEnabled(false);
        return edit;
    }
    case ControlKind::Label: return MakeLabel(window, c);
    case ControlKind::GroupBox: return Surround(new QGroupBox(text, &window));
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto *button = new QPushButton(text, &window);
        // Inside a QDialog a push button is auto-default and would take over Enter once focused.
        // Both button kinds get the same widget; the difference survives in the kind property that
        // BuildControls sets.
        button->setAutoDefault(false);
        const int id = c.id;
        // The callback and id are copied, since the references passed in may be gone when the
        // click comes.
        QObject::connect(button, &QPushButton::clicked, &window, [command, id] { command(id); });
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, &window);
    case ControlKind::RadioButton: {
        auto *radio = new QRadioButton(text, &window);
        // Qt's own exclusion would treat the radio buttons of one parent as a single set, across
        // template groups; BuildControls excludes by group instead.
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::ComboBox: return MakeCombo(window, c, true);
    case ControlKind::ComboList: return MakeCombo(window, c, false);
    case ControlKind::Icon: {
        const int id = c.id;
        return new IconControl(&window, [command, id] { command(id); });
    }
    case ControlKind::Frame3D: {
        auto *frame = new QFrame(&window);
        frame->setObjectName(QStringLiteral("pvFrame3D"));
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return frame;
    }
    case ControlKind::BlackFrame: {
        auto *frame = new QFrame(&window);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette black = frame->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(black);
        return Surround(frame);
    }
    }
    return new QWidget(&window);
}

// Which kinds take the focus with Tab when the template says nothing.
bool TabStopByDefault(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ComboBox:
    case ControlKind::ComboList: return true;
    default: return false;
    }
}

void SetFocusPolicy(QWidget &w, const ControlTemplate &c) {
    bool tab = TabStopByDefault(c.kind);
    if (Has(c, kNoTabStop)) tab = false;
    // Tested last, so kTabStop beats kNoTabStop when both are set.
    if (Has(c, kTabStop)) tab = true;
    // These kinds do not take the focus by a click; the others still do when Tab skips them.
    switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
    case ControlKind::Frame3D:
    case ControlKind::BlackFrame:
    case ControlKind::Status: w.setFocusPolicy(tab ? Qt::TabFocus : Qt::NoFocus); break;
    default: w.setFocusPolicy(tab ? Qt::StrongFocus : Qt::ClickFocus); break;
    }
}

// Applies the look named by a control's "@3D" attribute.
void ApplyLook(QWidget &w, const std::string &attribute) {
    // QLabel and QPlainTextEdit are QFrames, QLineEdit and the buttons are not. So "@3D1" leaves a
    // single-line edit as it is, while "@3D4" reaches it through the style sheet.
    auto *frame = qobject_cast<QFrame *>(&w);
    if (attribute == "@3D1" && frame != nullptr) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
    } else if (attribute == "@3D4") {
        if (frame != nullptr) {
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            frame->setLineWidth(2);
        } else {
            w.setStyleSheet(QStringLiteral("border: 2px inset gray;"));
        }
    }
}

void ApplyDefinitions(QWidget &w, const ControlTemplate &c, const ControlDefinitions &definitions) {
    for (const ControlDefinition &entry : definitions.entries) {
        // Without the c.id < 0 test, -1 would become 0xFFFF and match an entry with that id.
        if (c.id < 0 || entry.id != static_cast<std::uint16_t>(c.id)) continue;
        for (const std::string &attribute : entry.attributes) ApplyLook(w, attribute);
    }
    for (const FontDefinition &font : definitions.fonts) {
        // Controls with a negative id share the 0xFFFF fonts. With several matches, the later one
        // is applied on top of the earlier.
        const bool matches = c.id < 0 ? font.id == kNoControlId : font.id == static_cast<std::uint16_t>(c.id);
        if (!matches) continue;
        w.setFont(KitFont(w.font(), font.face, font.points));
    }
}

// Whether a static text marks a character with '&' ("&&" is a plain '&').
bool HasMnemonic(const char *text) {
    for (const char *p = text; *p != '\0'; ++p) {
        if (*p != '&') continue;
        if (p[1] != '&' && p[1] != '\0') return true;
        ++p;
    }
    return false;
}

// A label's '&' underlines its next character instead of being shown, and the key takes
// the focus to the control after the label, as a static text's does.
void GiveMnemonicsTheirControls(const std::vector<std::pair<const ControlTemplate *, QWidget *>> &made) {
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(made[i].second);
        if (made[i].first->kind != ControlKind::Label || label == nullptr || !HasMnemonic(made[i].first->text))
            continue;
        // Starts after the label and wraps round to the top without reaching the label itself: for
        // index 3 of 5 controls the order is 4, 0, 1, 2. With no control fit for the focus, the
        // label gets no buddy.
        for (std::size_t step = 1; step < made.size(); ++step) {
            QWidget *next = made[(i + step) % made.size()].second;
            if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled()) {
                label->setBuddy(next);
                break;
            }
        }
    }
}

// A screen reader on Linux names a drop-down by its current text and hears its label through
// the label's relation to it: each label that names one field alone becomes that field's label.
// A label with a '&' keeps the control its key goes to.
void TieLabelsToTheirFields(const std::vector<std::pair<const ControlTemplate *, QWidget *>> &made,
                            const std::vector<int> &namingLabels) {
    for (std::size_t i = 0; i < made.size(); ++i) {
        // The two lists run in parallel, one entry per control; -1 means that no label names this
        // field alone.
        if (namingLabels[i] < 0) continue;
        const auto &[labelTemplate, labelWidget] = made[static_cast<std::size_t>(namingLabels[i])];
        auto *label = qobject_cast<QLabel *>(labelWidget);
        // A label has one buddy, so setting another here would redirect its key.
        if (label == nullptr || label->buddy() != nullptr ||
            (labelTemplate->text != nullptr && std::strchr(labelTemplate->text, '&') != nullptr))
            continue;
        label->setBuddy(made[i].second);
    }
}

}  // namespace

// The old system face is a bold sans face; other faces are taken by name.
QFont KitFont(const QFont &base, const std::string &face, int points) {
    QFont f = base;
    if (face != "System") f.setFamily(QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())));
    // Other faces have bold turned off, even when the base font is bold.
    f.setBold(face == "System");
    // Points to pixels at 96 dots per inch, in whole numbers: 10 points give 40 / 3 = 13 pixels.
    f.setPixelSize(points * 4 / 3);
    return f;
}

void BuildControls(QWidget &window,
                   const DialogResource &resource,
                   const ControlDefinitions &definitions,
                   const std::function<void(int)> &command) {
    int group = 0;
    bool first = true;
    // Holds pointers into resource.controls for use during this call; the connections made here
    // capture none of them.
    std::vector<std::pair<const ControlTemplate *, QWidget *>> made;
    for (const ControlTemplate &c : resource.controls) {
        // The first control never opens a new group, so flags on controls 0 and 3 of five give
        // groups 0, 0, 0, 1, 1.
        if (Has(c, kGroup) && !first) ++group;
        first = false;
        QWidget *w = MakeControl(window, c, command);
        if (c.id != -1) w->setProperty(kControlIdProperty, c.id);
        w->setProperty(kControlKindProperty, static_cast<int>(c.kind));
        if (c.kind == ControlKind::RadioButton) w->setProperty(kRadioGroupProperty, group);
        w->setGeometry(DialogUnitsToPixels(ShownRect(c)));  // a drop-down's list drops below
        SetFocusPolicy(*w, c);
        if (Has(c, kDisabled)) w->setEnabled(false);
        ApplyDefinitions(*w, c, definitions);
        // A child added to a window that is already visible stays hidden until shown.
        w->show();
        made.emplace_back(&c, w);
    }
    // Runs after the loop, when focus policy and enabled state are set, and before
    // TieLabelsToTheirFields, which leaves the buddies given here alone.
    GiveMnemonicsTheirControls(made);
    const std::vector<std::string> names = AccessibleNames(resource.controls);
    for (std::size_t i = 0; i < made.size(); ++i)
        if (!names[i].empty()) made[i].second->setAccessibleName(QString::fromUtf8(names[i]));
    TieLabelsToTheirFields(made, NamingLabels(resource.controls));
    // Automatic radio buttons: a click checks the button and unchecks the rest of its group.
    for (auto *radio : window.findChildren<QRadioButton *>()) {
        QObject::connect(radio, &QAbstractButton::clicked, &window, [radio, &window] {
            // With auto-exclusion off, a click on the checked button has just unchecked it, so it
            // is set again. setChecked does not emit clicked, so these handlers do not trigger one
            // another.
            radio->setChecked(true);
            const QVariant group = radio->property(kRadioGroupProperty);
            for (auto *other : window.findChildren<QRadioButton *>())
                if (other != radio && other->property(kRadioGroupProperty) == group) other->setChecked(false);
        });
    }
}

}  // namespace platform
