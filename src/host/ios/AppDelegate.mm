#import "AppDelegate.h"
#import "GeneratedPluginRegistrant.h"

#include "platform/ios/ios_services.h"

@implementation AppDelegate

+ (void)load
{
    // Before UIApplicationMain: the notification must not be missed.
    [[NSNotificationCenter defaultCenter] addObserverForName:UIApplicationDidFinishLaunchingNotification
                                                      object:nil
                                                       queue:nil
                                                  usingBlock:^(NSNotification* note) {
                                                      [AppDelegate application:note.object
                                                          didFinishLaunchingWithOptions:note.userInfo];
                                                  }];
}

+ (BOOL)application:(UIApplication*)application didFinishLaunchingWithOptions:(NSDictionary*)launchOptions
{
    (void)application;
    static BOOL registered = NO;
    if (registered)
        return YES;  // a plugin never registers twice
    registered = YES;
    NSURL* url = launchOptions[UIApplicationLaunchOptionsURLKey];
    if (url != nil)
        platform::ios::setLaunchUrl(QUrl::fromNSURL(url));
    [GeneratedPluginRegistrant registerWithRegistry:[PellorinServiceRegistry shared]];
    return YES;
}

@end
