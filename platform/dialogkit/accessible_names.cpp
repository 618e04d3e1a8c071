#include "platform/dialogkit/accessible_names.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <set>

namespace platform {
namespace {

// The widest gap, in dialog units, between two neighbouring cells of a grid, across or down; the
// fields of a form stand further apart, with room for a label between them.
constexpr int kCellGap = 6;

// What a status line with no label of its own is called.
constexpr const char *kStatusLine = "Status line";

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

int Right(const DialogRect &r) { return r.x + r.cx; }
int Bottom(const DialogRect &r) { return r.y + r.cy; }

bool SameRow(const DialogRect &a, const DialogRect &b) { return std::min(Bottom(a), Bottom(b)) > std::max(a.y, b.y); }

bool SameColumn(const DialogRect &a, const DialogRect &b) { return std::min(Right(a), Right(b)) > std::max(a.x, b.x); }

// b stands just right of a (or just below it), with no room for anything between.
bool NextAcross(const DialogRect &a, const DialogRect &b) {
    return SameRow(a, b) && b.x > a.x && std::abs(b.x - Right(a)) <= kCellGap;
}
bool NextDown(const DialogRect &a, const DialogRect &b) {
    return SameColumn(a, b) && b.y > a.y && std::abs(b.y - Bottom(a)) <= kCellGap;
}

class Namer {
public:
    explicit Namer(std::span<const ControlTemplate> controls)
        : controls_(controls), run_(controls.size()), leftLabels_(controls.size()), cells_(controls.size()) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (IsField(controls[i].kind)) fields_.push_back(i);
            if (controls[i].kind == ControlKind::Label && !ReadableText(controls[i].text).empty()) labels_.push_back(i);
        }
        FindRuns();
        for (std::size_t field : fields_) leftLabels_[field] = RowLabel(run_[field]);
        for (std::size_t field : fields_) cells_[field] = IsCellOfAGrid(field);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names(controls_.size());
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (NamedByItsText(controls_[i].kind)) names[i] = ReadableText(controls_[i].text);
        for (std::size_t field : fields_) names[field] = FieldName(field);
        return names;
    }

    std::vector<int> NamingLabels() const {
        std::vector<int> naming(controls_.size(), -1);
        std::vector<int> named(controls_.size(), 0);  // by label: the fields it names alone
        for (std::size_t field : fields_)
            if (const auto label = OwnLabel(field)) {
                naming[field] = static_cast<int>(*label);
                ++named[*label];
            }
        for (std::size_t field : fields_)
            if (naming[field] >= 0 && named[static_cast<std::size_t>(naming[field])] > 1) naming[field] = -1;
        return naming;
    }

private:
    // Where the control is seen: a drop-down is beside what its closed box is beside.
    DialogRect Rect(std::size_t i) const { return ShownRect(controls_[i]); }

    bool LabelBetweenAcross(std::size_t a, std::size_t b) const {
        return std::any_of(labels_.begin(), labels_.end(), [&](std::size_t l) {
            return SameRow(Rect(l), Rect(a)) && Rect(l).x > Rect(a).x && Rect(l).x < Rect(b).x;
        });
    }
    bool LabelBetweenDown(std::size_t a, std::size_t b) const {
        return std::any_of(labels_.begin(), labels_.end(), [&](std::size_t l) {
            return SameColumn(Rect(l), Rect(a)) && Rect(l).y > Rect(a).y && Rect(l).y < Rect(b).y;
        });
    }

    // Runs: fields side by side on a row with nothing between them, each field its right
    // neighbour's run (a field alone is a run of one).
    void FindRuns() {
        std::iota(run_.begin(), run_.end(), std::size_t{0});
        for (std::size_t a : fields_) {
            std::optional<std::size_t> next;
            for (std::size_t b : fields_)
                if (NextAcross(Rect(a), Rect(b)) && (!next || Rect(b).x < Rect(*next).x)) next = b;
            if (next && !LabelBetweenAcross(a, *next)) Join(a, *next);
        }
        for (std::size_t field : fields_) run_[field] = Root(field);
    }
    std::size_t Root(std::size_t i) const {
        while (run_[i] != i) i = run_[i];
        return i;
    }
    void Join(std::size_t a, std::size_t b) { run_[Root(b)] = Root(a); }

    std::vector<std::size_t> Run(std::size_t run) const {
        std::vector<std::size_t> members;
        for (std::size_t field : fields_)
            if (run_[field] == run) members.push_back(field);
        return members;
    }

    // The label a run of fields is read by: the nearest label left of its first field on its row,
    // with no other field between them.
    std::optional<std::size_t> RowLabel(std::size_t run) const {
        const std::vector<std::size_t> members = Run(run);
        const std::size_t first =
            *std::min_element(members.begin(), members.end(), [&](auto a, auto b) { return Rect(a).x < Rect(b).x; });
        std::optional<std::size_t> best;
        for (std::size_t label : labels_) {
            if (!SameRow(Rect(label), Rect(first)) || Rect(label).x >= Rect(first).x) continue;
            if (!best || Rect(label).x > Rect(*best).x) best = label;
        }
        if (!best) return std::nullopt;
        for (std::size_t other : fields_)
            if (run_[other] != run && SameRow(Rect(other), Rect(first)) && Rect(other).x > Rect(*best).x &&
                Rect(other).x < Rect(first).x)
                return std::nullopt;
        return best;
    }

    std::optional<std::size_t> LeftLabel(std::size_t field) const { return leftLabels_[field]; }
    bool IsCell(std::size_t field) const { return cells_[field]; }

    // A grid: a row label before several fields side by side, or, without row labels, rows of
    // several fields side by side stacked one under the other.
    bool IsCellOfAGrid(std::size_t field) const {
        if (Run(run_[field]).size() < 2) return false;
        if (LeftLabel(field)) return true;
        for (std::size_t member : Run(run_[field]))
            for (std::size_t other : fields_)
                if (run_[other] != run_[field] && !LeftLabel(other) && Run(run_[other]).size() >= 2 &&
                    ((NextDown(Rect(member), Rect(other)) && !LabelBetweenDown(member, other)) ||
                     (NextDown(Rect(other), Rect(member)) && !LabelBetweenDown(other, member))))
                    return true;
        return false;
    }

    bool NamesARow(std::size_t label) const {
        return std::any_of(fields_.begin(), fields_.end(), [&](std::size_t f) { return LeftLabel(f) == label; });
    }

    // The other cells of the row that are read by the same row label (or by none).
    std::vector<std::size_t> RowMates(std::size_t cell) const {
        std::vector<std::size_t> mates;
        const auto label = LeftLabel(cell);
        for (std::size_t other : fields_)
            if (other != cell && IsCell(other) && SameRow(Rect(other), Rect(cell)) && LeftLabel(other) == label)
                mates.push_back(other);
        return mates;
    }

    // The label above a field that a sighted user reads for it: the nearest label over its column
    // that names no row of its own, with nothing between them but the fields stacked right above it.
    std::optional<std::size_t> LabelAbove(std::size_t field) const {
        std::optional<std::size_t> best;
        for (std::size_t label : labels_) {
            if (!SameColumn(Rect(label), Rect(field)) || Rect(label).y >= Rect(field).y || NamesARow(label)) continue;
            const bool blocked = std::any_of(fields_.begin(), fields_.end(), [&](std::size_t other) {
                const bool stacked = Rect(other).x == Rect(field).x && Rect(other).cx == Rect(field).cx;
                return other != field && !stacked && SameColumn(Rect(other), Rect(field)) &&
                       Rect(other).y > Rect(label).y && Bottom(Rect(other)) <= Rect(field).y;
            });
            if (blocked) continue;
            if (!best || Rect(label).y > Rect(*best).y) best = label;
        }
        return best;
    }

    // A column caption: the nearest label above whose middle lies over the cell and over no other
    // cell of its row, that names no field of its own row, with only cells of the grid between it
    // and the cell.
    std::optional<std::size_t> Caption(std::size_t cell) const {
        std::optional<std::size_t> best;
        for (std::size_t label : labels_) {
            const int middle = Rect(label).x + Rect(label).cx / 2;
            if (middle < Rect(cell).x || middle >= Right(Rect(cell)) || Rect(label).y >= Rect(cell).y) continue;
            if (!best || Rect(label).y > Rect(*best).y) best = label;
        }
        if (!best || NamesARow(*best)) return std::nullopt;
        for (std::size_t mate : RowMates(cell))
            if (SameColumn(Rect(*best), Rect(mate))) return std::nullopt;  // a heading over several columns
        for (std::size_t field : fields_)
            if (!IsCell(field) && SameColumn(Rect(field), Rect(cell)) && Rect(field).y > Rect(*best).y &&
                Rect(field).y < Rect(cell).y)
                return std::nullopt;
        return best;
    }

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

    // The one label that names a field that is no cell: beside it, else above it.
    std::optional<std::size_t> OwnLabel(std::size_t field) const {
        if (IsCell(field)) return std::nullopt;
        if (const auto left = LeftLabel(field)) return left;
        return LabelAbove(field);
    }

    std::string FieldName(std::size_t field) const {
        if (IsCell(field)) {
            const auto left = LeftLabel(field);
            const std::string row = left ? Text(*left) : "row " + std::to_string(RowOf(field));
            const auto caption = Caption(field);
            const std::string column = caption ? Text(*caption) : "column " + std::to_string(ColumnOf(field));
            return row + ", " + column;
        }
        if (const auto label = OwnLabel(field)) return Text(*label);
        if (controls_[field].kind == ControlKind::Status) return kStatusLine;
        return {};
    }

    std::span<const ControlTemplate> controls_;
    std::vector<std::size_t> fields_;
    std::vector<std::size_t> labels_;
    std::vector<std::size_t> run_;                        // by control index: the run a field stands in
    std::vector<std::optional<std::size_t>> leftLabels_;  // by control index, for the fields
    std::vector<bool> cells_;                             // by control index: a cell of a grid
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

std::vector<int> NamingLabels(std::span<const ControlTemplate> controls) { return Namer(controls).NamingLabels(); }

}  // namespace platform
