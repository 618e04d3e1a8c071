#include "platform/dialogkit/accessible_names.h"

#include <algorithm>
#include <optional>
#include <set>

namespace platform {
namespace {

bool IsField(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::Result:
    case ControlKind::Status:
    case ControlKind::ComboBox:
    case ControlKind::ComboList: return true;
    default: return false;
    }
}

bool NamedByItsText(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return true;
    default: return false;
    }
}

bool SameRow(const DialogRect &a, const DialogRect &b) { return std::min(a.y + a.cy, b.y + b.cy) > std::max(a.y, b.y); }

bool SameColumn(const DialogRect &a, const DialogRect &b) {
    return std::min(a.x + a.cx, b.x + b.cx) > std::max(a.x, b.x);
}

class Namer {
public:
    explicit Namer(std::span<const ControlTemplate> controls) : controls_(controls), leftLabels_(controls.size()) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (IsField(controls[i].kind)) fields_.push_back(i);
            if (controls[i].kind == ControlKind::Label && !ReadableText(controls[i].text).empty()) labels_.push_back(i);
        }
        for (std::size_t field : fields_) leftLabels_[field] = NearestLeftLabel(field);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names(controls_.size());
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (NamedByItsText(controls_[i].kind)) names[i] = ReadableText(controls_[i].text);
        for (std::size_t field : fields_) names[field] = FieldName(field);
        return names;
    }

private:
    // Where the control is seen: a drop-down is beside what its closed box is beside.
    DialogRect Rect(std::size_t i) const { return ShownRect(controls_[i]); }

    std::optional<std::size_t> LeftLabel(std::size_t field) const { return leftLabels_[field]; }

    // The nearest label that starts left of the field on its row.
    std::optional<std::size_t> NearestLeftLabel(std::size_t field) const {
        std::optional<std::size_t> best;
        for (std::size_t label : labels_) {
            if (!SameRow(Rect(label), Rect(field)) || Rect(label).x >= Rect(field).x) continue;
            if (!best || Rect(label).x > Rect(*best).x) best = label;
        }
        return best;
    }

    // The nearest label above the field that overlaps its column.
    std::optional<std::size_t> LabelAbove(std::size_t field) const {
        std::optional<std::size_t> best;
        for (std::size_t label : labels_) {
            if (!SameColumn(Rect(label), Rect(field)) || Rect(label).y >= Rect(field).y) continue;
            if (!best || Rect(label).y > Rect(*best).y) best = label;
        }
        return best;
    }

    // A column caption: the nearest label above whose middle lies over the cell, that names no
    // field of its own row, with only cells of the grid between it and the cell.
    std::optional<std::size_t> Caption(std::size_t cell) const {
        std::optional<std::size_t> best;
        for (std::size_t label : labels_) {
            const int middle = Rect(label).x + Rect(label).cx / 2;
            if (middle < Rect(cell).x || middle >= Rect(cell).x + Rect(cell).cx || Rect(label).y >= Rect(cell).y)
                continue;
            if (!best || Rect(label).y > Rect(*best).y) best = label;
        }
        if (!best || NamesARow(*best)) return std::nullopt;
        for (std::size_t field : fields_)
            if (!IsCell(field) && SameColumn(Rect(field), Rect(cell)) && Rect(field).y > Rect(*best).y &&
                Rect(field).y < Rect(cell).y)
                return std::nullopt;
        return best;
    }

    bool NamesARow(std::size_t label) const {
        return std::any_of(fields_.begin(), fields_.end(), [&](std::size_t f) { return LeftLabel(f) == label; });
    }

    // The other fields of the row that are read by the same row label (or by none).
    std::vector<std::size_t> RowMates(std::size_t field) const {
        std::vector<std::size_t> mates;
        const auto label = LeftLabel(field);
        for (std::size_t other : fields_)
            if (other != field && SameRow(Rect(other), Rect(field)) && LeftLabel(other) == label)
                mates.push_back(other);
        return mates;
    }

    bool IsCell(std::size_t field) const { return !RowMates(field).empty(); }

    // 1 for the leftmost cell of its row, and so on.
    int ColumnOf(std::size_t cell) const {
        int column = 1;
        for (std::size_t other : RowMates(cell))
            if (Rect(other).x < Rect(cell).x) ++column;
        return column;
    }

    // 1 for the topmost row of cells without a row label, and so on.
    int RowOf(std::size_t cell) const {
        std::set<int> above;
        for (std::size_t other : fields_)
            if (IsCell(other) && !LeftLabel(other) && Rect(other).y < Rect(cell).y && !SameRow(Rect(other), Rect(cell)))
                above.insert(Rect(other).y);
        return static_cast<int>(above.size()) + 1;
    }

    std::string Text(std::size_t label) const { return ReadableText(controls_[label].text); }

    std::string FieldName(std::size_t field) const {
        const auto left = LeftLabel(field);
        if (IsCell(field)) {
            const std::string row = left ? Text(*left) : "row " + std::to_string(RowOf(field));
            const auto caption = Caption(field);
            const std::string column = caption ? Text(*caption) : "column " + std::to_string(ColumnOf(field));
            return row + ", " + column;
        }
        if (left) return Text(*left);
        if (const auto above = LabelAbove(field)) return Text(*above);
        return {};
    }

    std::span<const ControlTemplate> controls_;
    std::vector<std::size_t> fields_;
    std::vector<std::size_t> labels_;
    std::vector<std::optional<std::size_t>> leftLabels_;  // by control index, for the fields
};

}  // namespace

std::string ReadableText(const char *text) {
    std::string plain;
    for (const char *p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        if (*p == '\n' || *p == '\r') {  // a label of two lines reads as one
            while (!plain.empty() && plain.back() == ' ') plain.pop_back();
            plain += ' ';
            while (p[1] == ' ' || p[1] == '\n' || p[1] == '\r') ++p;
            continue;
        }
        if (*p == '&') {
            if (p[1] != '&') continue;
            ++p;
        }
        plain += *p;
    }
    while (!plain.empty() && (plain.back() == ' ' || plain.back() == ':')) plain.pop_back();
    return plain;
}

std::vector<std::string> AccessibleNames(std::span<const ControlTemplate> controls) { return Namer(controls).Names(); }

}  // namespace platform
