#pragma once
// Registers the ten device services, in their fixed order, with the registry the application
// library reaches them through.

#import <Foundation/Foundation.h>

@interface PellorinServiceRegistry : NSObject
+ (instancetype)shared;
// False when the service was refused (registered twice or out of order).
- (BOOL)registerServiceNamed:(NSString*)name;
@end

@interface GeneratedPluginRegistrant : NSObject
+ (void)registerWithRegistry:(PellorinServiceRegistry*)registry;
@end
