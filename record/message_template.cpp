// Filling the named places of a message template.
#include "record/message_template.h"

#include <algorithm>

namespace vorla {

std::string fillTemplate(std::string_view text, std::span<const TemplatePlace> places) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find('{', from);
        // A '}' ahead of the first '{' stays plain text, since the search starts at open. Without
        // a '{', close is npos too and the loop ends.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        // The place is the innermost "{…}" ending here: "{{min}" keeps its first brace.
        const std::size_t start = text.rfind('{', close);
        // The '{' at open precedes close, so start is at least open and neither length can wrap.
        // In "a {{min} b" open is 2, start 3 and close 7: the name is "min" and "a {" is copied.
        const std::string_view name = text.substr(start + 1, close - start - 1);
        // If two places share a name, the first one is used.
        const auto place = std::find_if(places.begin(), places.end(),
                                        [&](const TemplatePlace& p) { return p.first == name; });
        out.append(text.substr(from, start - from));
        if (place != places.end()) {
            out.append(place->second);
        } else {
            out.append(text.substr(start, close - start + 1));
        }
        from = close + 1;
    }
    // After a template ending in a filled place, from equals the size and this adds nothing.
    out.append(text.substr(std::min(from, text.size())));
    return out;
}

} // namespace vorla
