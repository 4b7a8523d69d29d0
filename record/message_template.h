// Messages as whole sentences with named places: "{min} から {max}
// までの{kind}を入力してください。" is one text, and the one function here fills its places, so
// that a translation of the sentence may put the places in another order. Every template is one
// literal where it is used.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vorla {

// One named place of a template and the text that fills it.
using TemplatePlace = std::pair<std::string_view, std::string>;

// The template with every "{name}" replaced by the text of the place of that name, as often as
// it occurs. A "{name}" that no place names stays as it is, so that a mistyped place shows in
// the text instead of vanishing; a place the template does not use is left out. The texts that
// fill the places are not searched for places again.
std::string fillTemplate(std::string_view text, std::span<const TemplatePlace> places);
inline std::string fillTemplate(std::string_view text,
                                std::initializer_list<TemplatePlace> places) {
    return fillTemplate(text, std::span<const TemplatePlace>(places.begin(), places.size()));
}

} // namespace vorla
