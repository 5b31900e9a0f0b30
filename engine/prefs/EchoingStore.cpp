#include "engine/prefs/EchoingStore.h"

#include <cstdio>

namespace eng {

namespace {

// Keys and string values are written with their length first, so any text reads back whole.
std::string field(const std::string& text) {
    return std::to_string(text.size()) + ":" + text;
}

}  // namespace

template <class Write>
void EchoingStore::echoed(const std::string& begin, Write write) {
    std::fputs(("begin " + begin + "\n").c_str(), stdout);
    std::fflush(stdout);
    write();
    std::fputs(inner_->status() == Status::WriteFailing ? "waiting\n" : "end\n", stdout);
    std::fflush(stdout);
}

void EchoingStore::setInt(const std::string& key, int value) {
    echoed("int " + field(key) + " " + std::to_string(value), [&] { inner_->setInt(key, value); });
}

void EchoingStore::setFloat(const std::string& key, float value) {
    // A refused value changes nothing, so it is not reported.
    if (!acceptsFloat(key, value)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    echoed("float " + field(key) + " " + text, [&] { inner_->setFloat(key, value); });
}

void EchoingStore::setString(const std::string& key, const std::string& value) {
    echoed("string " + field(key) + " " + field(value), [&] { inner_->setString(key, value); });
}

void EchoingStore::deleteKey(const std::string& key) {
    echoed("delete " + field(key), [&] { inner_->deleteKey(key); });
}

void EchoingStore::deleteAll() {
    echoed("clear", [&] { inner_->deleteAll(); });
}

}  // namespace eng
