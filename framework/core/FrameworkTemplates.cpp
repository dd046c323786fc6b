/*
 * Connects resource names to the functions that build scene-object templates, so a lookup by name
 * can find the builder.
 */
#include "framework/core/FrameworkTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "framework/adverts/DummyAd.h"
#include "framework/dialog/NativeDialogEditorTemplate.h"
#include "framework/ui/LoadingScreenTemplate.h"

namespace Vorn::Core {

void RegisterFrameworkTemplates() {
    using engine::Resources;
    using engine::Template;
    // One line per template: Resources::RegisterTemplate<Template>("Vorn/<Type>", &Build<Type>Template);
    Resources::RegisterTemplate<Template>("Vorn/LoadingScreen", &UI::BuildLoadingScreenTemplate);
    // Only the builder's address is passed, so registering does not build the template.
    Resources::RegisterTemplate<Template>("Vorn/NativeDialogEditor", &NativeDialog::BuildNativeDialogEditorTemplate);
    // The name comes from DummyAd's own constant, so it is not spelled again here.
    Resources::RegisterTemplate<Template>(Adverts::DummyAd::TemplateName, &Adverts::DummyAd::BuildTemplate);
}

}  // namespace Vorn::Core
