// A message's text from its template and places, translated or as it is.
#include "record/translatable.h"

namespace vorla {

std::string messageText(const Message& message, const TextTranslation& translate) {
    const auto shown = [&](std::string_view text) {
        return translate ? translate(text) : std::string(text);
    };
    std::vector<TemplatePlace> places;
    places.reserve(message.places.size());
    for (const MessagePlace& p : message.places) {
        places.emplace_back(p.name, p.marked ? shown(p.value) : p.value);
    }
    return fillTemplate(shown(message.text), places);
}

} // namespace vorla
