// A static file server on 127.0.0.1 and a port of its own (chosen by the
// system), for the built page and the test pages. Nothing else is served.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm", ".gif": "image/gif", ".json": "application/json",
};

// mounts: URL prefix ("/", "/test/") to folder; the longest prefix wins.
export async function serve(mounts) {
    const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        const prefix = prefixes.find((p) => path.startsWith(p));
        const relative = normalize(path.slice(prefix.length) || "index.html");
        if (relative.startsWith("..")) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(join(mounts[prefix], relative.endsWith("/") ? relative + "index.html" : relative));
            response.writeHead(200, { "Content-Type": TYPES[extname(relative)] ?? "application/octet-stream",
                "Cache-Control": "no-store" });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}
