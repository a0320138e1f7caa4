/*
 * Copies starting values into the existing record instead of replacing the object, so references
 * to it and subscriptions to its properties stay valid.
 */
#include "player/RecordReset.h"

void ResetRecord(User& user) {
    // The values come from a default-constructed User, so a starting value changed there is
    // followed here without an edit. Items and lanes are plain containers and are replaced
    // directly.
    const User start;
    user.name.SetValue(start.name.Value());
    user.gold.SetValue(start.gold.Value());
    user.diamond.SetValue(start.diamond.Value());
    user.useritems.clear();
    user.billingkeypairs = User::StartingLanes();
    user.visitorsizelevel.SetValue(start.visitorsizelevel.Value());
    user.visitorfrequencysizelevel.SetValue(start.visitorfrequencysizelevel.Value());
    user.offlinetime.SetValue(start.offlinetime.Value());
    user.attendday.SetValue(start.attendday.Value());
    user.attendcount.SetValue(start.attendcount.Value());
    user.attendtime.SetValue(start.attendtime.Value());
    user.doublegoldcount.SetValue(start.doublegoldcount.Value());
    user.doublegoldtime.SetValue(start.doublegoldtime.Value());
    user.doublegoldgetreward.SetValue(start.doublegoldgetreward.Value());
    user.adbillingtime.SetValue(start.adbillingtime.Value());
    user.roulettecount.SetValue(start.roulettecount.Value());
    user.connectionsec.SetValue(start.connectionsec.Value());
}
