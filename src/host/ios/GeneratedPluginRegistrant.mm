#import "GeneratedPluginRegistrant.h"

#include "platform/ios/ios_services.h"
#include "platform/registry.h"

@implementation PellorinServiceRegistry

+ (instancetype)shared
{
    static PellorinServiceRegistry* registry = [[PellorinServiceRegistry alloc] init];
    return registry;
}

- (BOOL)registerServiceNamed:(NSString*)name
{
    using namespace platform::ios;
    auto& r = platform::services();
    if ([name isEqualToString:@"IosDeviceInfo"]) return r.registerDeviceInfo(makeDeviceInfo());
    if ([name isEqualToString:@"IosSecureStore"]) return r.registerSecureStore(makeSecureStore());
    if ([name isEqualToString:@"IosPackageInfo"]) return r.registerPackageInfo(makePackageInfo());
    if ([name isEqualToString:@"IosAppDirectories"]) return r.registerAppDirectories(makeAppDirectories());
    if ([name isEqualToString:@"IosShareSheet"]) return r.registerShareSheet(makeShareSheet());
    if ([name isEqualToString:@"IosPreferences"]) return r.registerPreferences(makePreferences());
    if ([name isEqualToString:@"IosSqlite"]) return r.registerSqlite(makeSqlite());
    if ([name isEqualToString:@"IosDeepLinks"]) return r.registerDeepLinks(makeDeepLinks());
    if ([name isEqualToString:@"IosUrlLauncher"]) return r.registerUrlLauncher(makeUrlLauncher());
    if ([name isEqualToString:@"IosWebView"]) return r.registerWebView(makeWebViewFactory());
    return NO;
}

@end

@implementation GeneratedPluginRegistrant

+ (void)registerWithRegistry:(PellorinServiceRegistry*)registry
{
    // The order is fixed: the registry refuses any other.
    for (NSString* name in @[ @"IosDeviceInfo", @"IosSecureStore", @"IosPackageInfo", @"IosAppDirectories",
                              @"IosShareSheet", @"IosPreferences", @"IosSqlite", @"IosDeepLinks",
                              @"IosUrlLauncher", @"IosWebView" ]) {
        if (![registry registerServiceNamed:name])
            NSLog(@"the %@ service was refused", name);
    }
}

@end
