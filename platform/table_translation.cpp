/*
 * Answers lookups from a map of ready-made forms. Both public lookups go through FormsOf, whose
 * null pointer for an absent entry becomes nullopt; a text then takes the first form, and a count
 * lets the plural rule pick one.
 */
#include "table_translation.h"

#include <string_view>
#include <utility>

TableTranslation::TableTranslation(std::string tag, TextDirection direction, PluralRule rule,
                                   Forms forms)
    : tag_(std::move(tag)), direction_(direction), rule_(rule), forms_(std::move(forms))
{
}

const std::vector<std::string> *TableTranslation::FormsOf(const UserText &entry) const
{
    const auto found = forms_.find(entry.Id());
    // An entry with an empty list counts as absent, so front() and PluralForm get at least one
    // form.
    return found == forms_.end() || found->second.empty() ? nullptr : &found->second;
}

std::optional<std::string> TableTranslation::Text(const UserText &entry) const
{
    const std::vector<std::string> *forms = FormsOf(entry);
    if (!forms)
        return std::nullopt;
    return forms->front();
}

std::optional<std::string> TableTranslation::CountText(const UserText &entry,
                                                       unsigned long long count) const
{
    const std::vector<std::string> *forms = FormsOf(entry);
    if (!forms)
        return std::nullopt;
    const std::vector<std::string_view> views(forms->begin(), forms->end());
    return std::string(PluralForm(views, rule_, count));
}
