// A small console program for the run time's process tests: it does what PROBE_MODE says under the
// caption PROBE_CAPTION.
#include "platform/console/console.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace pc = platform::console;

int ConsoleMain() {
    const char *caption = std::getenv("PROBE_CAPTION");
    const char *mode = std::getenv("PROBE_MODE");
    pc::SetCaption(caption ? caption : "Console Probe");
    std::string m = mode ? mode : "";
    if (m == "compute") {
        pc::Printf("computing\n");
        for (;;) pc::KeyHit();
    }
    if (m == "prompt") {
        int v = 0;
        pc::Printf("enter n11: ");
        pc::Scanf("%d", &v);
        return 3;
    }
    // "echo": a line, then a single key
    int n = 0;
    pc::Printf("n: ");
    pc::Scanf("%d", &n);
    pc::Printf("key: ");
    int k = pc::GetKey();
    pc::Printf("\rgot %d %c\n", n, k);
    pc::PostQuit(0);
    return 0;
}
