#pragma once
// A named recipe that builds one product, such as a scene object with its components. The
// product type is chosen by whoever registers the recipe; the scene layer fixes it and wraps
// the lookup, so the engine's resources stay free of the object model.

#include <any>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace engine {

class ResourceTemplate {
public:
    template <class Product>
    explicit ResourceTemplate(std::function<Product()> build)
        : productType(typeid(Product)), builder(std::move(build)) {}

    std::type_index ProductType() const { return productType; }

    // The builder when it makes a Product; null when the template makes something else.
    template <class Product>
    const std::function<Product()>* Builder() const {
        return std::any_cast<std::function<Product()>>(&builder);
    }

private:
    std::type_index productType;
    std::any builder;
};

}  // namespace engine
