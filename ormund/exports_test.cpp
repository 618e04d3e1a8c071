// The built shared library as its callers meet it: it exports exactly the names of its interface
// table, each its own function; it needs no C++ run time; its exit procedure releases nothing;
// and no text variant writes past the smallest buffer the header names.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ormund.h"
#include "text_variant.h"

namespace {

struct Export {
    int ordinal;
    const char *name;
};

// The library's interface table: every export with its ordinal.
const Export kExports[] = {
    {1, "WEP"},       {2, "gammln"},    {3, "gammp"},    {4, "ncbeta"},     {5, "betai"},      {6, "ncf"},
    {7, "probf"},     {8, "probnormi"}, {9, "probnorm"}, {10, "ncfinv"},    {11, "ncbetainv"}, {12, "probfi"},
    {13, "nct"},      {14, "probt"},    {15, "probti"},  {16, "ncti"},      {17, "ncgamma"},   {18, "probchi"},
    {19, "ncchi"},    {20, "ncgammai"}, {21, "ncchii"},  {22, "probchii"},  {23, "nsamps_t"},  {24, "power_t"},
    {25, "nsamps_z"}, {26, "power_z"},  {27, "getN"},    {28, "getPower"},  {29, "Probnorm"},  {30, "Probnormi"},
    {31, "Nct"},      {32, "Probt"},    {33, "Probti"},  {34, "Ncti"},      {35, "Ncgamma"},   {36, "Probchi"},
    {37, "Ncchi"},    {38, "Ncgammai"}, {39, "Ncchii"},  {40, "Probchii"},  {41, "Probf"},     {42, "Probfi"},
    {43, "Ncf"},      {44, "Ncfinv"},   {45, "Betai"},   {46, "Ncbetainv"}, {47, "Nsamps_t"},  {48, "Power_t"},
    {49, "Nsamps_z"}, {50, "Power_z"},  {51, "GetN"},    {52, "GetPower"},  {53, "betacf"},    {54, "cinv0"},
    {55, "gcf"},      {56, "gser"},
};
constexpr std::size_t kExportCount = 56;

std::set<std::string> exportNames() {
    std::set<std::string> names;
    for (const Export &e : kExports) names.insert(e.name);
    return names;
}

std::vector<char> readImage(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<Elf64_Shdr> sectionsOf(const std::vector<char> &image) {
    std::vector<Elf64_Shdr> sections;
    if (image.size() < sizeof(Elf64_Ehdr) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0 ||
        image[EI_CLASS] != ELFCLASS64)
        return sections;
    Elf64_Ehdr eh;
    std::memcpy(&eh, image.data(), sizeof eh);
    sections.resize(eh.e_shnum);
    for (int i = 0; i < eh.e_shnum; ++i)
        std::memcpy(&sections[i], image.data() + eh.e_shoff + i * eh.e_shentsize, sizeof(Elf64_Shdr));
    return sections;
}

// Names the library defines in its dynamic symbol table, global or weak, visible to others.
std::set<std::string> definedDynamicSymbols(const std::string &path) {
    const std::vector<char> image = readImage(path);
    const std::vector<Elf64_Shdr> sections = sectionsOf(image);
    std::set<std::string> names;
    for (const Elf64_Shdr &sh : sections) {
        if (sh.sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr &strtab = sections[sh.sh_link];
        for (std::size_t off = 0; off + sizeof(Elf64_Sym) <= sh.sh_size; off += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, image.data() + sh.sh_offset + off, sizeof sym);
            const int bind = ELF64_ST_BIND(sym.st_info);
            if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            if (ELF64_ST_VISIBILITY(sym.st_other) != STV_DEFAULT) continue;
            names.insert(image.data() + strtab.sh_offset + sym.st_name);
        }
    }
    return names;
}

// The libraries the dynamic section names as needed.
std::vector<std::string> neededLibraries(const std::string &path) {
    const std::vector<char> image = readImage(path);
    const std::vector<Elf64_Shdr> sections = sectionsOf(image);
    std::vector<std::string> needed;
    for (const Elf64_Shdr &sh : sections) {
        if (sh.sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr &strtab = sections[sh.sh_link];
        for (std::size_t off = 0; off + sizeof(Elf64_Dyn) <= sh.sh_size; off += sizeof(Elf64_Dyn)) {
            Elf64_Dyn dyn;
            std::memcpy(&dyn, image.data() + sh.sh_offset + off, sizeof dyn);
            if (dyn.d_tag == DT_NULL) break;
            if (dyn.d_tag == DT_NEEDED) needed.push_back(image.data() + strtab.sh_offset + dyn.d_un.d_val);
        }
    }
    return needed;
}

class Library {
public:
    Library() : handle_(dlopen(ORMUND_SO_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    void *handle() const { return handle_; }
    template <typename F>
    F function(const char *name) const {
        return reinterpret_cast<F>(dlsym(handle_, name));
    }

private:
    void *handle_;
};

TEST(Exports, TableHoldsFiftySixDistinctOrdinals) {
    std::set<int> ordinals;
    for (const Export &e : kExports) ordinals.insert(e.ordinal);
    ASSERT_EQ(std::size(kExports), kExportCount);
    EXPECT_EQ(ordinals.size(), kExportCount);
    EXPECT_EQ(*ordinals.begin(), 1);
    EXPECT_EQ(*ordinals.rbegin(), static_cast<int>(kExportCount));
    EXPECT_EQ(exportNames().size(), kExportCount);
    // Each name is a function of its own in the built library, and nothing else is exported.
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    std::set<void *> addresses;
    for (const Export &e : kExports) {
        void *address = dlsym(lib.handle(), e.name);
        EXPECT_NE(address, nullptr) << e.name;
        addresses.insert(address);
    }
    EXPECT_EQ(addresses.size(), kExportCount);
    EXPECT_EQ(definedDynamicSymbols(ORMUND_SO_PATH), exportNames());
}

TEST(Exports, EveryNameResolvesInTheSharedLibrary) {
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    for (const Export &e : kExports) EXPECT_NE(dlsym(lib.handle(), e.name), nullptr) << e.name;
    // Called by name, the library computes.
    auto probnormByName = lib.function<double (*)(double)>("probnorm");
    ASSERT_NE(probnormByName, nullptr);
    EXPECT_EQ(probnormByName(0.0), 0.5);
    EXPECT_EQ(dlsym(lib.handle(), "seterror"), nullptr);
    EXPECT_EQ(dlsym(lib.handle(), "_ZN6ormund8seterrorEPKc"), nullptr);
}

TEST(Exports, NothingElseIsExported) {
    const std::set<std::string> defined = definedDynamicSymbols(ORMUND_SO_PATH);
    ASSERT_FALSE(defined.empty());
    EXPECT_EQ(defined, exportNames());
}

// A C library: the dynamic section names no C++ run time, so C programs and other languages
// load it without one.
TEST(Exports, NeedsNoCppRunTime) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    GTEST_SKIP() << "the sanitizer run time links the C++ run time into every object it builds";
#endif
    const std::vector<std::string> needed = neededLibraries(ORMUND_SO_PATH);
    ASSERT_FALSE(needed.empty());
    for (const std::string &library : needed) {
        EXPECT_EQ(library.find("libstdc++"), std::string::npos) << library;
        EXPECT_EQ(library.find("libgcc_s"), std::string::npos) << library;
    }
}

// The exit procedure, called by name as the loader would: it returns 1 and releases nothing, so
// the library's state (the last sample size of getN) and its results are the same afterwards.
TEST(Unload, WepReturnsOneAndReleasesNothing) {
    Library lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    auto wep = lib.function<int (*)(int16_t)>("WEP");
    auto GetNByName = lib.function<int (*)(char *, double, double, double, double)>("GetN");
    auto ProbnormByName = lib.function<int (*)(char *, double)>("Probnorm");
    ASSERT_TRUE(wep && GetNByName && ProbnormByName);
    char n[40] = "                                      ";
    ASSERT_EQ(GetNByName(n, 0.05, 0.8, 0.95, 0.9), 0);
    for (int16_t code : {int16_t{0}, int16_t{1}, int16_t{-1}}) EXPECT_EQ(wep(code), 1) << code;
    // Equal proportions give the last sample size computed, which the exit procedure kept.
    char last[40] = "                                      ";
    ASSERT_EQ(GetNByName(last, 0.05, 0.8, 0.5, 0.5), 0);
    EXPECT_STREQ(last, n);
    char p[40] = "                                      ";
    EXPECT_EQ(ProbnormByName(p, 1.96), 0);
    EXPECT_STREQ(p, "0.975");
}

// Every text variant, on the smallest buffer the header names, with the buffer's text as long as
// it can be (11 blanks), inputs that compute, fail, or reach the edges of the doubles. Guard bytes
// after the buffer must stay as they were.
using Variant = std::function<int(char *)>;

struct Case {
    const char *what;
    Variant call;
};

std::vector<Case> variantCases() {
    const double huge = 1e300, big = DBL_MAX, tiny = 1e-300, nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Case> cases;
    auto add = [&](const char *what, Variant v) { cases.push_back({what, std::move(v)}); };
    for (double x : {-big, -huge, -1.96, 0.0, tiny, 0.5, 1.96, huge, big, nan}) {
        add("Probnorm", [x](char *b) { return Probnorm(b, x); });
        add("Probnormi", [x](char *b) { return Probnormi(b, x); });
        add("Probt", [x](char *b) { return Probt(b, x, 3.0); });
        add("Probti", [x](char *b) { return Probti(b, x, 0.1); });
        add("Probti df", [x](char *b) { return Probti(b, 1e-6, x); });
        add("Nct", [x](char *b) { return Nct(b, x, 5.0, -3.0); });
        add("Ncti", [x](char *b) { return Ncti(b, x, 2.0, -40.0); });
        add("Probchi", [x](char *b) { return Probchi(b, x, 2.0); });
        add("Probchii", [x](char *b) { return Probchii(b, 0.999999, x); });
        add("Ncchi", [x](char *b) { return Ncchi(b, 3.0, 2.0, x); });
        add("Ncchii", [x](char *b) { return Ncchii(b, x, 2.0, 1.0); });
        add("Ncgamma", [x](char *b) { return Ncgamma(b, 2.0, x, 1.0, 0.0); });
        add("Ncgammai", [x](char *b) { return Ncgammai(b, 0.999999, 2.0, x, 0.0); });
        add("Probf", [x](char *b) { return Probf(b, x, 2.0, 10.0); });
        add("Probfi", [x](char *b) { return Probfi(b, 0.999999, 1.0, x); });
        add("Ncf", [x](char *b) { return Ncf(b, 4.0, 2.0, 10.0, x); });
        add("Ncfinv", [x](char *b) { return Ncfinv(b, x, 1.0, 1.0, 0.0); });
        add("Betai", [x](char *b) { return Betai(b, 2.0, 3.0, x); });
        add("Ncbetainv", [x](char *b) { return Ncbetainv(b, x, 2.0, 3.0, 0.0); });
        add("Nsamps_t", [x](char *b) { return Nsamps_t(b, x, 0.025, 0.8, 2.0, 3.0); });
        add("Power_t", [x](char *b) { return Power_t(b, 1.0, 0.025, x, 2.0, 3.0); });
        add("Nsamps_z", [x](char *b) { return Nsamps_z(b, x, 0.025, 0.8, 2.0, 3.0); });
        add("Power_z", [x](char *b) { return Power_z(b, -1.0, 0.025, x, 1.0, 1.0); });
        add("GetN", [x](char *b) { return GetN(b, 0.05, 0.8, 0.5, x); });
        add("GetPower", [x](char *b) { return GetPower(b, 0.05, x, 0.95, 0.9); });
    }
    return cases;
}

TEST(TextVariants, NoneWritesPastTheSmallestBuffer) {
    constexpr std::size_t kGuard = 64;
    static_assert(ORMUND_TEXT_BUFFER_MIN == 12);
    std::set<std::string> variants;
    for (const Case &c : variantCases()) {
        char memory[ORMUND_TEXT_BUFFER_MIN + kGuard];
        std::memset(memory, '#', sizeof memory);
        std::memset(memory, ' ', ORMUND_TEXT_BUFFER_MIN - 1);
        memory[ORMUND_TEXT_BUFFER_MIN - 1] = '\0';
        const int failed = c.call(memory);
        EXPECT_TRUE(failed == 0 || failed == 1) << c.what;
        for (std::size_t i = ORMUND_TEXT_BUFFER_MIN; i < sizeof memory; ++i)
            ASSERT_EQ(memory[i], '#') << c.what << " wrote byte " << i;
        EXPECT_LT(strnlen(memory, ORMUND_TEXT_BUFFER_MIN), ORMUND_TEXT_BUFFER_MIN) << c.what;
        variants.insert(c.what);
    }
    EXPECT_EQ(variants.size(), 25u);  // all 24 variants, Probti twice
}

// The widest text a result can take: a magnitude near the largest double, negative, in "%.4g"
// form, is 11 characters and fills the smallest buffer with its zero.
TEST(TextVariants, TheWidestResultFillsTheSmallestBuffer) {
    char memory[ORMUND_TEXT_BUFFER_MIN + 4];
    std::memset(memory, '#', sizeof memory);
    std::memset(memory, ' ', ORMUND_TEXT_BUFFER_MIN - 1);
    memory[ORMUND_TEXT_BUFFER_MIN - 1] = '\0';
    ormund::errorState().errflag = 0.0;
    const double widest = ormund::roundResult(-1.797e305, ormund::Rounding::Thousandth);
    ASSERT_EQ(ormund::writeResult(memory, ORMUND_TEXT_BUFFER_MIN - 1, widest, ormund::Rounding::Thousandth), 0);
    EXPECT_STREQ(memory, "-1.797e+305");
    for (std::size_t i = ORMUND_TEXT_BUFFER_MIN; i < sizeof memory; ++i) EXPECT_EQ(memory[i], '#') << i;
}

}  // namespace
