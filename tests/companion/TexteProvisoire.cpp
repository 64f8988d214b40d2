// Stand-ins for the two text helpers the forms layer calls, until the platform's own text
// helpers reach this branch: weak, so the real ones win as soon as they are linked. Delete this
// file then.
#include <string_view>

#include "platform/Texte.h"

namespace vb {

__attribute__((weak)) unsigned char UCaseChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

__attribute__((weak)) int CompareNoCase(std::string_view a, std::string_view b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int d = int(UCaseChar(static_cast<unsigned char>(a[i]))) -
                int(UCaseChar(static_cast<unsigned char>(b[i])));
        if (d)
            return d;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace vb
