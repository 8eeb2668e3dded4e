// What the page-script checks share: a static server on a loopback port
// over a folder, and headless Debian Chromium through playwright-core.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import os from "node:os";
import { chromium } from "playwright-core";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".ttf": "font/ttf", ".woff2": "font/woff2", ".opus": "audio/ogg",
  ".zip": "application/zip",
};

// A fresh folder with the files given as { "relative/path": contents }.
export function makeSite(files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "septet-site-"));
  for (const [name, contents] of Object.entries(files)) writeFile(root, name, contents);
  return root;
}

export function writeFile(root, name, contents) {
  const file = path.join(root, name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, contents);
}

// Serves root on a loopback port; stop() closes every connection, so the
// page meets a server that is gone. Paths in `hang` get no answer; paths
// in `halve` get the first half of their body, and the rest when
// finish(path) is called.
export async function serve(root, { port = 0, hang = new Set(), halve = new Set() } = {}) {
  const sockets = new Set();
  const requests = [];
  const halved = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname).replace(/^\/+/, "") || "index.html";
    requests.push(name);
    if (hang.has(name)) return;
    const file = path.join(root, name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404, { "content-type": "text/plain" });
      response.end("not found");
      return;
    }
    response.writeHead(200, {
      "content-type": types[path.extname(file)] || "application/octet-stream",
      "cache-control": "no-cache",
    });
    const body = fs.readFileSync(file);
    if (!halve.has(name)) {
      response.end(body);
      return;
    }
    const half = Math.floor(body.length / 2);
    response.write(body.subarray(0, half));
    halved.set(name, () => response.end(body.subarray(half)));
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return {
    url: `http://localhost:${server.address().port}/`,
    port: server.address().port,
    requests,
    hang,
    halve,
    finish(name) {
      const rest = halved.get(name);
      halved.delete(name);
      if (rest) rest();
      return Boolean(rest);
    },
    async stop() {
      for (const socket of sockets) socket.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.SEPTET_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox"],
  });
}

// Runs the named checks in order, each line "ok NAME" or "FAILED NAME:
// why"; exits non-zero when any failed.
export async function runChecks(title, checks) {
  let failed = 0;
  for (const [name, check] of checks) {
    try {
      await check();
      console.log(`ok ${title}: ${name}`);
    } catch (error) {
      failed++;
      console.log(`FAILED ${title}: ${name}: ${error && error.stack ? error.stack : error}`);
    }
  }
  process.exitCode = failed ? 1 : 0;
  return failed;
}
