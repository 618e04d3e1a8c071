#include "platform/framework/event_handler.h"

#include "platform/framework/deferred_delete.h"
#include "platform/framework/exception_box.h"
#include "platform/framework/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A base with its own table and a derived class whose table overrides one entry.
class Base : public TWindow {
public:
    bool Find(int command) override {
        static constexpr Response<Base> table[] = {{1, &Base::One}, {2, &Base::Two}};
        return Respond(*this, table, command) || TWindow::Find(command);
    }
    std::string log;

private:
    void One() { log += "base1 "; }
    void Two() { log += "base2 "; }
};

class Derived : public Base {
public:
    bool Find(int command) override {
        static constexpr Response<Derived> table[] = {{2, &Derived::Two}, {3, &Derived::Three}};
        return Respond(*this, table, command) || Base::Find(command);
    }

private:
    void Two() { log += "derived2 "; }
    void Three() { log += "derived3 "; }
};

TEST(ResponseTable, OwnTableFirstThenTheBases) {
    struct Case {
        int command;
        bool found;
        const char *log;
    };
    const Case cases[] = {{1, true, "base1 "}, {2, true, "derived2 "}, {3, true, "derived3 "}, {4, false, ""}};
    for (const Case &c : cases) {
        Derived d;
        EXPECT_EQ(d.Command(c.command), c.found) << c.command;
        EXPECT_EQ(d.log, c.log) << c.command;
    }
}

class Counted : public TWindow {
public:
    explicit Counted(int &deaths, TWindow *parent = nullptr) : TWindow(parent), deaths_(deaths) {}
    ~Counted() override { ++deaths_; }

private:
    int &deaths_;
};

TEST(DeferredDeletion, DeletesOnceAfterTheMessageWithItsChildren) {
    int deaths = 0;
    auto *parent = new Counted(deaths);
    new Counted(deaths, parent);
    DeleteAfterMessage(parent);
    DeleteAfterMessage(parent);  // handed over twice: deleted once
    EXPECT_EQ(deaths, 0);
    RunDeferredDeletions();
    EXPECT_EQ(deaths, 2);
}

TEST(ExceptionBox, TheRealBoxAsksToResume) {
    SetExceptionBoxForTesting({});
    QString text;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_FALSE(GuardHandler(nullptr, [] { throw std::runtime_error("Window creation failure"); }));
    EXPECT_EQ(text, "Window creation failure\n\nOK to resume?");
    EXPECT_TRUE(GuardHandler(nullptr, [] {}));
}

TEST(ExceptionBox, NoEndsTheRun) {
    SetExceptionBoxForTesting([](const std::string &) { return false; });
    QEventLoop loop;
    QTimer::singleShot(0, [] { GuardHandler(nullptr, [] { throw std::runtime_error("x"); }); });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });  // never reached when No ends the run
    EXPECT_EQ(loop.exec(), 1);
    SetExceptionBoxForTesting({});
}

}  // namespace
}  // namespace platform
