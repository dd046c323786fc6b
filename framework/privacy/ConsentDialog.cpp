#include "framework/privacy/ConsentDialog.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Vorn::Privacy::GDPR {

namespace {

struct ConsentDialogState {
    ConsentDialog::Opener opener;
};

ConsentDialog::Opener& CurrentOpener() { return engine::Runtime::Current().State<ConsentDialogState>().opener; }

}  // namespace

void ConsentDialog::Open(Action onAccept, Action onViewTerms) {
    // A copy, so an opener may replace itself.
    if (const ConsentDialog::Opener opener = CurrentOpener()) {
        opener(Title, Message, AcceptLabel, std::move(onAccept), ViewTermsLabel, std::move(onViewTerms), {}, {});
        return;
    }
    NativeDialog::Dialog::OpenDialog(Title, Message, AcceptLabel, std::move(onAccept), ViewTermsLabel,
                                     std::move(onViewTerms));
}

void ConsentDialog::SetOpener(ConsentDialog::Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace Vorn::Privacy::GDPR
