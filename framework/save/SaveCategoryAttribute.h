#pragma once
// Class marker grouping the classes that hold save values ("Analytics", "GDPR", ...).

#include <string>

namespace Vorn::Save {

struct SaveCategoryAttribute {
    explicit SaveCategoryAttribute(std::string category) : Category(std::move(category)) {}

    std::string Category;
};

}  // namespace Vorn::Save
