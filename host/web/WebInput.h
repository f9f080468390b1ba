// The page's events for the browser host: touch, pen and mouse on the canvas as pointer events, keys and the browser's
// back button, the window's size, the tab shown or hidden.
#pragma once

namespace host {

class WebHost;

void listenToPage(WebHost& host);

}  // namespace host
