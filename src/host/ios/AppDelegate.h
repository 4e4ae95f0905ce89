#pragma once
// The application delegate of the iOS host. Qt for iOS owns the UIKit application delegate (it
// starts UIApplicationMain itself and runs our main() once launching is done), so AppDelegate
// joins the launch through UIKit's did-finish-launching notification: it registers the ten
// services before the application library runs and keeps the launch options' URL unchanged
// as the initial deep link.

#import <UIKit/UIKit.h>

@interface AppDelegate : NSObject
+ (BOOL)application:(UIApplication*)application didFinishLaunchingWithOptions:(NSDictionary*)launchOptions;
@end
