#pragma once
// Plugs the report centre into the rest of the Malaysia layout: the home page opens the report
// dialog (its news icon, and the "/deposit", "/depositPoints", "/withdrawPoints" and "/promotion"
// routes on their tabs), and a promotion's in-app paths "wallet" and "deposit" show the wallet
// and the deposit tab alone in the square frame. Done when the library loads; a test that cleared the home page's parts plugs it
// in again.

namespace report_centre {

void plugIn();

}  // namespace report_centre
