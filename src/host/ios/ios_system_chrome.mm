#include "ios_system_chrome.h"

#import <UIKit/UIKit.h>
#import <objc/runtime.h>

namespace {

// Until the first request: whatever the bundle's Info.plist allows.
UIInterfaceOrientationMask allowedMask = UIInterfaceOrientationMaskAll;

UIInterfaceOrientationMask maskOf(const engine::Orientations& orientations)
{
    UIInterfaceOrientationMask mask = 0;
    for (engine::DeviceOrientation orientation : orientations) {
        switch (orientation) {
        case engine::DeviceOrientation::portraitUp:
            mask |= UIInterfaceOrientationMaskPortrait;
            break;
        case engine::DeviceOrientation::portraitDown:
            mask |= UIInterfaceOrientationMaskPortraitUpsideDown;
            break;
        case engine::DeviceOrientation::landscapeLeft:
            mask |= UIInterfaceOrientationMaskLandscapeLeft;
            break;
        case engine::DeviceOrientation::landscapeRight:
            mask |= UIInterfaceOrientationMaskLandscapeRight;
            break;
        }
    }
    // None named: the system chooses.
    return mask ? mask : UIInterfaceOrientationMaskAll;
}

UIInterfaceOrientationMask supportedOrientations(id, SEL, UIApplication*, UIWindow*)
{
    return allowedMask;
}

// UIKit asks the application delegate which orientations a window may take. Qt owns that delegate,
// so the answer is given to its class once, at the first request.
void answerForTheDelegate()
{
    static bool answering = false;
    if (answering)
        return;
    answering = true;
    Class delegateClass = [[UIApplication sharedApplication].delegate class];
    SEL selector = @selector(application:supportedInterfaceOrientationsForWindow:);
    const char* types =
        protocol_getMethodDescription(@protocol(UIApplicationDelegate), selector, NO, YES).types;
    if (!class_addMethod(delegateClass, selector, reinterpret_cast<IMP>(&supportedOrientations), types))
        class_replaceMethod(delegateClass, selector, reinterpret_cast<IMP>(&supportedOrientations), types);
}

}  // namespace

namespace host::ios {

void IosSystemChrome::setPreferredOrientations(const engine::Orientations& orientations)
{
    allowedMask = maskOf(orientations);
    answerForTheDelegate();
    if (@available(iOS 16.0, *)) {
        for (UIScene* scene in [UIApplication sharedApplication].connectedScenes) {
            if (![scene isKindOfClass:[UIWindowScene class]])
                continue;
            auto* windowScene = static_cast<UIWindowScene*>(scene);
            for (UIWindow* window in windowScene.windows)
                [window.rootViewController setNeedsUpdateOfSupportedInterfaceOrientations];
            // Turns the scene when its orientation is no longer allowed; a refusal changes nothing.
            auto* preferences = [[UIWindowSceneGeometryPreferencesIOS alloc] initWithInterfaceOrientations:allowedMask];
            [windowScene requestGeometryUpdateWithPreferences:preferences errorHandler:nil];
        }
    } else {
        [UIViewController attemptRotationToDeviceOrientation];
    }
}

}  // namespace host::ios
