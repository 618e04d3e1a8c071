/*
 * Indexes dialog templates by id in one table for the whole program, holding pointers to resources
 * that their definers keep alive.
 */
#include "platform/dialogkit/dialog_template.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {

struct Registry {
    std::map<int, const DialogResource *> byId;
    std::vector<int> duplicates;
};

// Built on first use, so static initializers in other files can register whichever of them runs
// first.
Registry &TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterDialogResource(const DialogResource &resource) {
    Registry &registry = TheRegistry();
    // The first resource of an id stays; a later one is only noted.
    if (!registry.byId.emplace(resource.id, &resource).second) registry.duplicates.push_back(resource.id);
}

const DialogResource *FindDialogResource(int id) {
    const auto &byId = TheRegistry().byId;
    const auto it = byId.find(id);
    return it != byId.end() ? it->second : nullptr;
}

std::vector<const DialogResource *> AllDialogResources() {
    std::vector<const DialogResource *> all;
    for (const auto &[id, resource] : TheRegistry().byId) all.push_back(resource);
    return all;
}

std::vector<int> DuplicateDialogResourceIds() { return TheRegistry().duplicates; }

}  // namespace platform
