#!/usr/bin/env python3
"""Serves the built site (scripts/web): serve.py SITE_DIR HOST PORT.

Prints the address once it listens. Every answer says no-cache, so a page
reload after a rebuild fetches the new files (the service worker keeps the
offline copy, by version).
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    site, host, port = argv[1], argv[2], int(argv[3])
    handler = functools.partial(Handler, directory=site)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        shown = "127.0.0.1" if host in ("0.0.0.0", "") else host
        print(f"Plumora is served at http://{shown}:{server.server_address[1]}/ (Ctrl+C stops)",
              flush=True)
        if host in ("0.0.0.0", ""):
            print("  and on this machine's network addresses, same port", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main(sys.argv)
