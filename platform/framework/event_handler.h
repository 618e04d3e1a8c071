#pragma once
// Response tables: each class keeps a small table of command id -> member and its
// `Find` searches that table before handing the command on to its base's `Find`.
//
//   bool MyDlg::Find(int id) {
//       static constexpr platform::Response<MyDlg> table[] = {
//           {105, &MyDlg::CmGo}, {1, &MyDlg::CmQuit}, {107, &MyDlg::CmHelp}};
//       return platform::Respond(*this, table, id) || PVDialog::Find(id);
//   }
#include <cstddef>

namespace platform {

class TEventHandler {
public:
    virtual ~TEventHandler() = default;
    // Runs the handler of `command`; false when no table of the class chain has one.
    virtual bool Find(int command) {
        (void)command;
        return false;
    }
};

template <class T>
struct Response {
    int command;
    void (T::*handler)();
};

// Runs the entry of `command` in `table` on `self`; false when the table has none.
template <class T, std::size_t N>
bool Respond(T &self, const Response<T> (&table)[N], int command) {
    for (const Response<T> &entry : table) {
        if (entry.command == command) {
            (self.*entry.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace platform
