// The built shared library resolves every name of the export table and exports nothing else.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ormund.h"

namespace {

const ormund_export kExports[] = ORMUND_EXPORTS_INIT;

std::set<std::string> exportNames() {
    std::set<std::string> names;
    for (const ormund_export &e : kExports) names.insert(e.name);
    return names;
}

// Names the library defines in its dynamic symbol table, global or weak, visible to others.
std::set<std::string> definedDynamicSymbols(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    if (image.size() < sizeof(Elf64_Ehdr) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0 ||
        image[EI_CLASS] != ELFCLASS64)
        return names;
    Elf64_Ehdr eh;
    std::memcpy(&eh, image.data(), sizeof eh);
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    for (int i = 0; i < eh.e_shnum; ++i)
        std::memcpy(&sections[i], image.data() + eh.e_shoff + i * eh.e_shentsize, sizeof(Elf64_Shdr));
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

TEST(Exports, TableHoldsFiftySixDistinctOrdinals) {
    std::set<int> ordinals;
    for (const ormund_export &e : kExports) ordinals.insert(e.ordinal);
    EXPECT_EQ(std::size(kExports), static_cast<std::size_t>(ORMUND_EXPORT_COUNT));
    EXPECT_EQ(ordinals.size(), std::size(kExports));
    EXPECT_EQ(*ordinals.begin(), 1);
    EXPECT_EQ(*ordinals.rbegin(), ORMUND_EXPORT_COUNT);
    EXPECT_EQ(exportNames().size(), std::size(kExports));
}

TEST(Exports, EveryNameResolvesInTheSharedLibrary) {
    void *lib = dlopen(ORMUND_SO_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const ormund_export &e : kExports) EXPECT_NE(dlsym(lib, e.name), nullptr) << e.name;
    // Called by name, the library computes.
    using Unary = double (*)(double);
    auto probnormByName = reinterpret_cast<Unary>(dlsym(lib, "probnorm"));
    ASSERT_NE(probnormByName, nullptr);
    EXPECT_EQ(probnormByName(0.0), 0.5);
    EXPECT_EQ(dlsym(lib, "seterror"), nullptr);
    EXPECT_EQ(dlsym(lib, "_ZN6ormund8seterrorEPKc"), nullptr);
    dlclose(lib);
}

TEST(Exports, NothingElseIsExported) {
    const std::set<std::string> defined = definedDynamicSymbols(ORMUND_SO_PATH);
    ASSERT_FALSE(defined.empty());
    EXPECT_EQ(defined, exportNames());
}

}  // namespace
