// A loopback HTTPS server for the networking tests. Node's built-in modules only.
//
//   node loopback-server.js <folder with server.key and server.crt>
//
// Prints {"port": N} on its first line, then one JSON line per request it
// receives: {"method", "path", "headers", "body"}. Each line read on standard
// input is a scripted answer for POST /graphql, used in order, and is
// acknowledged with {"queued": true}:
//   {"status": 200, "body": "...", "headers": {...}, "delayMs": 0}
// The server stops when standard input closes.
//
// Routes:
//   /echo                      200, the request as JSON
//   /status?code=N             status N, body "status N"
//   /redirect?code=N&to=URL    status N with Location URL
//   /delay?ms=N                200 "late" after N ms
//   /trickle?count=N&every=MS  200, one byte every MS ms, N bytes
//   /hang                      never answers
//   /counter                   200, the number of requests to /counter so far
//   /graphql                   the next scripted answer (500 when none is left)

'use strict';

const fs = require('fs');
const https = require('https');
const path = require('path');
const readline = require('readline');

const folder = process.argv[2];
const scripted = [];
let counter = 0;

function send(response, status, body, headers) {
  response.writeHead(status, Object.assign({'Content-Type': 'text/plain; charset=utf-8'}, headers));
  response.end(body);
}

function handle(request, response, body) {
  const url = new URL(request.url, 'https://localhost');
  const query = url.searchParams;
  process.stdout.write(JSON.stringify({
    method: request.method,
    path: request.url,
    headers: request.headers,
    body: body.toString('utf8'),
  }) + '\n');

  switch (url.pathname) {
    case '/echo':
      return send(response, 200, JSON.stringify({
        method: request.method, path: request.url, headers: request.headers,
        body: body.toString('utf8'),
      }), {'Content-Type': 'application/json'});
    case '/status': {
      const code = Number(query.get('code'));
      return send(response, code, 'status ' + code);
    }
    case '/redirect':
      return send(response, Number(query.get('code') || 302), 'moved',
                  {'Location': query.get('to')});
    case '/delay':
      return setTimeout(() => send(response, 200, 'late'), Number(query.get('ms')));
    case '/trickle': {
      let left = Number(query.get('count'));
      response.writeHead(200, {'Content-Type': 'application/octet-stream'});
      const timer = setInterval(() => {
        if (left-- <= 0) {
          clearInterval(timer);
          return response.end();
        }
        response.write('x');
      }, Number(query.get('every')));
      response.on('close', () => clearInterval(timer));
      return;
    }
    case '/hang':
      return;
    case '/counter':
      counter += 1;
      return send(response, 200, String(counter));
    case '/graphql': {
      const answer = scripted.shift();
      if (!answer) return send(response, 500, 'no scripted answer');
      const reply = () => send(response, answer.status || 200, answer.body || '',
                               Object.assign({'Content-Type': 'application/json'}, answer.headers));
      return answer.delayMs ? setTimeout(reply, answer.delayMs) : reply();
    }
    default:
      return send(response, 404, 'not found');
  }
}

const server = https.createServer({
  key: fs.readFileSync(path.join(folder, 'server.key')),
  cert: fs.readFileSync(path.join(folder, 'server.crt')),
}, (request, response) => {
  const chunks = [];
  request.on('data', (chunk) => chunks.push(chunk));
  request.on('end', () => handle(request, response, Buffer.concat(chunks)));
});

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(JSON.stringify({port: server.address().port}) + '\n');
});

readline.createInterface({input: process.stdin}).on('line', (line) => {
  if (!line.trim()) return;
  scripted.push(JSON.parse(line));
  process.stdout.write(JSON.stringify({queued: true}) + '\n');
});
process.stdin.on('end', () => process.exit(0));
