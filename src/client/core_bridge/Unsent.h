#pragma once

#include "platform/base/Delegate.h"

// A request to the core is not sent while the connection is down or the player signs in again, and the facades say
// whether it went. Every caller decides what a "not sent" means for it: a page that waits for the answer gives the
// control back, an order tells the player, and a request that nothing waits for says so with `Unawaited`.

/// Marks a request whose answer nothing waits for: a report to the core, or a look-up that the next news or opening
/// asks for again, so that whether it was sent changes nothing that the player sees:
/// `Unawaited(SysPlugin::SaveStarRating(platform))`; or an order that raises no veil, which says so when it does not
/// go: `Unawaited(SentOrTold(...))`.
void Unawaited(bool sent);
/// Hears each request marked `Unawaited` that went, as it goes: for the checks that tell what a wait was raised for.
Action<>& UnawaitedHook();

/// For an order that the player gave: whether it was sent, and when it was not, the player is told that the
/// connection is lost, as for an order that a dropped connection took with it. An order that goes under the command
/// wait is not sent either while another waits there, whose answer is still to come: that says nothing.
bool SentOrTold(bool sent);

/// Whether a request was not sent for want of a connection, for a caller that answers itself as the lost connection
/// would: false too for one that waits behind another under the command wait, whose answer is still to come.
bool Unsent(bool sent);

/// For an ask whose entry does not say whether it went and whose answer is news, as a list brought up to date: whether
/// that news can come. None comes while the connection is being restored, whose sign-in drops the news asked for
/// meanwhile, so that a part raises the network-wait veil for such news only while this holds.
bool NewsCanCome();
