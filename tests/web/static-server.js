// Serves a folder over HTTP on a free loopback port, with the types the
// page needs (application/wasm for the module).
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".zip": "application/zip", ".ttf": "font/ttf", ".woff2": "font/woff2", ".opus": "audio/ogg", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};

// Resolves to {url, close}; close() also ends the connections the browser
// keeps open, so that the page meets a server that is gone. With
// dictionaryBytesPerSecond the dictionaries come in at that rate, as over
// a phone's network (the browser's own emulation leaves the service
// worker's fetches alone).
function serve(folder, { dictionaryBytesPerSecond = 0 } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
        return;
      }
      response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                                "Cache-Control": "no-cache", "Content-Length": body.length });
      if (request.method === "HEAD") {
        response.end();
        return;
      }
      if (!dictionaryBytesPerSecond || !name.startsWith("/dictionaries/")) {
        response.end(body);
        return;
      }
      const chunk = 16384;
      const send = (at) => {
        if (at >= body.length || response.destroyed) {
          response.end();
          return;
        }
        response.write(body.subarray(at, at + chunk));
        setTimeout(send, (1000 * chunk) / dictionaryBytesPerSecond, at + chunk);
      };
      send(0);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      const close = () => new Promise((r) => {
        server.close(r);
        server.closeAllConnections();
      });
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close });
    });
  });
}

module.exports = { serve };
