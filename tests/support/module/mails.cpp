#include "support/module/mails.h"

#include "tool/language.h"

namespace moru::test {

pto::Mail hugeMail(int index)
{
    // Made once: a test or a benchmark sends a hundred of them.
    static const std::string reward = [] {
        std::string object = "{";
        for (int item = 0; object.size() < 1'040'000; ++item)
            object += T("\"k%d\":1,", item);
        object.back() = '}';
        return object;
    }();
    return {.glbkey = T("huge%d", index), .reward = reward, .time = 90};
}

} // namespace moru::test
