// Feeds arbitrary bytes to the property-list reader and walks whatever it returns.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/plist/PropertyList.h"

namespace {
// Asks each value for every kind of content, whatever kind it is, then goes into its children. The
// recursion is as deep as the value is nested.
size_t walk(const engine::PlistValue& value) {
    size_t count = 1 + value.asString().size() + value.asData().size();
    // Only the lowest bit is added, so a negative number cannot wrap the count.
    count += static_cast<size_t>(value.asInt() & 1) + (value.asBool() ? 1 : 0);
    for (const auto& entry : value.entries())
        count += walk(entry.second);
    for (const auto& element : value.elements())
        count += walk(element);
    return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PlistValue value;
    std::string error;
    // Rejected input ends here, and its value is not walked.
    if (engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), value, error)) {
        volatile size_t sink = walk(value);
        (void)sink;
    }
    return 0;
}
