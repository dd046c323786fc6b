#pragma once
// "android.content.DialogInterface": what a dialog's click listener is told about, and the ids
// of the three buttons of an alert.

namespace platform::android {

class DialogInterface {
public:
    static constexpr int ButtonPositive = -1;
    static constexpr int ButtonNegative = -2;
    static constexpr int ButtonNeutral = -3;

    // "android.content.DialogInterface$OnClickListener": runs on the UI thread after the
    // platform closed the dialog for a press of button `which`.
    class OnClickListener {
    public:
        virtual ~OnClickListener() = default;
        virtual void OnClick(DialogInterface& dialog, int which) = 0;
    };

    virtual ~DialogInterface() = default;
};

}  // namespace platform::android
