// The photo panel's save, share and e-mail in a browser: the picture the game wrote is offered as a
// PNG download (save), or to the browser's share sheet where it can share files (share, e-mail),
// else as the download too.
#pragma once

namespace host {

class HostActivity;

// Takes over the activity's three picture methods on the engine's host bridge: each still does
// what the activity does (its notice), then hands the picture last written to the page.
void offerPicturesToThePage(HostActivity& activity);

}  // namespace host
