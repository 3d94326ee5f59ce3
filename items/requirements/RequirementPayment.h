#pragma once
#include "items/requirements/Requirement.h"

// Tests and pays a list of requirement leaves as one price. Leaf by leaf, two leaves of one currency
// would each be tested against the whole balance, and a refused spend would go unnoticed, so a price
// could be taken as paid while part of it was not. Here the currency leaves are tested by their total
// per currency, and a payment that cannot be completed gives back what it took.
class RequirementPayment {
public:
    RequirementPayment() = delete;

    // Every leaf is met and, for each currency, the balance covers the sum of its leaves. An empty list
    // is met.
    static bool IsMet(const RequirementList& requirements);

    // Executes every leaf in list order without testing first (callers test with IsMet), checking each
    // currency spend. When one is refused, the currencies spent and the cards given up so far come back
    // and the result is false.
    static bool Pay(const RequirementList& requirements);
};
