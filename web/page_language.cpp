/*
 * Builds a translation from the page's chosen catalogue, makes it current and reports its tag,
 * direction and plural forms to the page. Lookups by identifier then format their entries.
 */
#include "page_language.h"

#include <memory>
#include <optional>

#include "page_bridge.h"
#include "table_translation.h"
#include "text_catalogue.h"
#include "text_translation.h"
#include "user_texts.h"

namespace {

// The translation set now; it lives until the next replaces it.
std::unique_ptr<TableTranslation> shown;

}  // namespace

void ShowPageLanguage()
{
    const std::string catalogue = ChosenCatalogue();
    std::unique_ptr<TableTranslation> next;
    if (!catalogue.empty())
        next = std::make_unique<TableTranslation>(TranslationFromJson(catalogue));
    // Set before the move below frees the old translation; moving the pointer leaves the new
    // object's address unchanged.
    SetTranslation(next.get());
    shown = std::move(next);
    const TextTranslation &current = CurrentTranslation();
    TellLanguageShown(current.Tag(), current.Direction() == TextDirection::RightToLeft,
                      PluralRuleOf(current.Tag()).forms);
}

std::string PageLanguageText(std::string_view id)
{
    const UserText *entry = FindUserText(id);
    return entry ? DesignedText(*entry) : std::string();
}
