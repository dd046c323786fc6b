#pragma once
// One gift of the gift screen: a standard choice and a boosted one for watching an advert, each
// with its text and its grant.

#include <string>

#include "game/progression/GiftGrant.h"

struct Gift {
    struct Choice {
        std::string body;  // a localisation key; "{0}" in its text takes the amount text
        GiftGrant grant;

        // The localised body with its amount: minutes of income as gold, numbers formatted.
        std::string GetDescription() const;
    };

    Choice standard;
    Choice boost;

    void ActivateStandard() const { standard.grant.Apply(); }
    void ActivateBoost() const { boost.grant.Apply(); }
};
