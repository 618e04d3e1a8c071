/*
 * Reads numbers and words by repeating prompt, scan and check until an answer passes. Both number
 * readers share one template, where the type of the value picks the scan format through the
 * scanvalue overloads. A number that valid refuses leaves the rest of its line unread, so the next
 * scan goes on from there.
 */
#include "console_prompts.h"

#include "data_file.h"
#include "platform/console/console.h"

namespace fennick {

namespace con = platform::console;

namespace {

bool scanvalue(int &value) { return con::Scanf("%d", &value) == 1; }
bool scanvalue(float &value) { return con::Scanf("%f", &value) == 1; }

template <class T>
T ask(const std::function<void()> &prompt, const std::function<bool(T)> &valid) {
    for (;;) {
        prompt();
        T value{};
        if (scanvalue(value)) {
            if (valid(value)) return value;
        } else {
            // A failed conversion leaves its text in the input; without this drop the next scan
            // would meet the same characters and loop for ever.
            con::Scanf("%*[^\n]");
        }
    }
}

}  // namespace

int askint(const std::function<void()> &prompt, const std::function<bool(int)> &valid) {
    return ask<int>(prompt, valid);
}

float askfloat(const std::function<void()> &prompt, const std::function<bool(float)> &valid) {
    return ask<float>(prompt, valid);
}

std::string askword(const char *prompt) {
    static_assert(kMaxName == 79, "the read below is bounded by hand");
    for (;;) {
        con::Printf("%s", prompt);
        char word[kMaxName + 1] = "";
        if (con::Scanf("%79s", word) == 1) {
            // When the word ended at white space this matches nothing and takes nothing.
            con::Scanf("%*[^ \t\n\v\f\r]");
            return word;
        }
        con::Scanf("%*[^\n]");  // a word that is no name (it holds a NUL)
    }
}

std::function<void()> says(const char *text) {
    return [text] { con::Printf("%s", text); };
}

}  // namespace fennick
