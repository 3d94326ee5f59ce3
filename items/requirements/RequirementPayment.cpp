/*
 * Treats a list of requirements as one price. IsMet tests each entry and sums the currency entries
 * per currency; Pay executes the entries in order and, when a currency spend is refused, walks
 * back over those already executed. The two share no state, so Pay goes by the result of each
 * spend and not by an earlier test.
 */
#include "items/requirements/RequirementPayment.h"

#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_GachaCard.h"

#include <algorithm>
#include <vector>

namespace {

struct CurrencyTotal {
    const Requirement_Currency* first; // reads the balance of its currency
    double amount;
};

// Keeps one total per currency; the first leaf of a currency opens it and later ones add to it.
void AddToTotal(std::vector<CurrencyTotal>& totals, const Requirement_Currency& leaf) {
    const auto same = std::find_if(totals.begin(), totals.end(), [&leaf](const CurrencyTotal& total) {
        return total.first->currencyType() == leaf.currencyType();
    });
    if (same == totals.end())
        totals.push_back({&leaf, leaf.requiredAmountOfCurrency()});
    else
        same->amount += leaf.requiredAmountOfCurrency();
}

// Kinds other than currency and cards pass through unchanged.
void GiveBack(Requirement& paid) {
    if (auto* currency = dynamic_cast<Requirement_Currency*>(&paid))
        currency->GiveBack();
    else if (auto* cards = dynamic_cast<Requirement_GachaCard*>(&paid))
        cards->GiveBack();
}

} // namespace

bool RequirementPayment::IsMet(const RequirementList& requirements) {
    std::vector<CurrencyTotal> totals;
    for (const auto& requirement : requirements) {
        if (!requirement) continue;
        if (!requirement->IsMeetRequirement()) return false;
        if (const auto* currency = dynamic_cast<const Requirement_Currency*>(requirement.get()))
            AddToTotal(totals, *currency);
    }
    // With a balance of 100, two leaves of 60 each pass alone above, but their total of 120 fails
    // here.
    return std::all_of(totals.begin(), totals.end(), [](const CurrencyTotal& total) {
        return static_cast<double>(total.first->currentAmountOfCurrency()) >= total.amount;
    });
}

bool RequirementPayment::Pay(const RequirementList& requirements) {
    std::vector<Requirement*> paid;
    for (const auto& requirement : requirements) {
        if (!requirement) continue;
        auto* currency = dynamic_cast<Requirement_Currency*>(requirement.get());
        // Only a currency spend reports a refusal; other kinds are executed and counted as paid.
        if (currency == nullptr) {
            requirement->ExecuteRequirement();
        } else if (!currency->TrySpend()) {
            // Undoes the newest first. The refused leaf is not in the list, since a leaf is added
            // only after its turn succeeds.
            for (auto it = paid.rbegin(); it != paid.rend(); ++it)
                GiveBack(**it);
            return false;
        }
        paid.push_back(requirement.get());
    }
    return true;
}
