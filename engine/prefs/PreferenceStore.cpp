#include "engine/prefs/PreferenceStore.h"

#include <cassert>

namespace eng {
namespace {
PreferenceStore* g_store = nullptr;
}

PreferenceStore& PreferenceStore::current() {
    assert(g_store && "no preference store is open");
    return *g_store;
}

void PreferenceStore::setCurrent(PreferenceStore* store) {
    g_store = store;
}

}  // namespace eng
