// Sign-in: the OAuth-style token endpoint (password and refresh grants), the
// e-mailed sign-in link request, and the sessions they create. Access tokens
// expire after tokenLifetime seconds; a refresh token is used once. Given a
// file, the sessions outlive the process as a real service's do: the file
// keeps a SHA-256 digest of each token, never the token itself.

import crypto from 'node:crypto';
import fs from 'node:fs';

const SCOPES = new Set(['read', 'write', 'offline_access']);
const CLIENT_ID = 'vellomar.mobile';
const SIGN_IN_LINK_PARAMETERS = ['client_id', 'response_type', 'response_mode', 'scope', 'redirect_uri', 'state', 'login_hint', 'prompt'];

/** An OAuth error answer (RFC 6749, section 5.2). */
export class OAuthError extends Error {
  constructor(status, code, description) {
    super(description);
    this.status = status;
    this.code = code;
  }
}

function verifyPassword(password, passwordHash) {
  const [scheme, salt, hash] = passwordHash.split('$');
  if (scheme !== 'scrypt') return false;
  const expected = Buffer.from(hash, 'base64');
  const actual = crypto.scryptSync(password, Buffer.from(salt, 'base64'), expected.length);
  return crypto.timingSafeEqual(actual, expected);
}

function newToken() {
  return crypto.randomBytes(32).toString('base64url');
}

function digest(token) {
  return crypto.createHash('sha256').update(token).digest('base64url');
}

/** The live entries of a saved token map ({digest: {username, expiresAt}}). */
function liveEntries(saved, now) {
  if (typeof saved !== 'object' || saved === null) return [];
  return Object.entries(saved).filter(
    ([key, session]) =>
      typeof key === 'string' &&
      typeof session?.username === 'string' &&
      Number.isFinite(session?.expiresAt) &&
      session.expiresAt > now,
  );
}

export class Sessions {
  /**
   * @param {object} [options]
   * @param {string} [options.file] where the sessions are kept between runs; none keeps them in memory only
   */
  constructor({ tokenLifetime = 3600, refreshLifetime = 14 * 24 * 3600, file } = {}) {
    this.tokenLifetime = tokenLifetime;
    this.refreshLifetime = refreshLifetime;
    this.file = file;
    this.accessTokens = new Map();
    this.refreshTokens = new Map();
    this.load();
  }

  /** Reads the saved sessions; a missing or unreadable file counts as none. */
  load() {
    if (!this.file) return;
    let saved;
    try {
      saved = JSON.parse(fs.readFileSync(this.file, 'utf8'));
    } catch {
      return;
    }
    const now = Date.now();
    this.accessTokens = new Map(liveEntries(saved?.accessTokens, now));
    this.refreshTokens = new Map(liveEntries(saved?.refreshTokens, now));
  }

  save() {
    if (!this.file) return;
    const now = Date.now();
    const live = (map) => Object.fromEntries([...map].filter(([, session]) => session.expiresAt > now));
    const text = JSON.stringify({ accessTokens: live(this.accessTokens), refreshTokens: live(this.refreshTokens) });
    const temporary = `${this.file}.${process.pid}`;
    fs.writeFileSync(temporary, text, { mode: 0o600 });
    fs.renameSync(temporary, this.file);
  }

  issue(account) {
    const now = Date.now();
    const accessToken = newToken();
    const refreshToken = newToken();
    this.accessTokens.set(digest(accessToken), { username: account.username, expiresAt: now + this.tokenLifetime * 1000 });
    this.refreshTokens.set(digest(refreshToken), { username: account.username, expiresAt: now + this.refreshLifetime * 1000 });
    this.save();
    return {
      access_token: accessToken,
      expires_in: this.tokenLifetime,
      token_type: 'Bearer',
      refresh_token: refreshToken,
      api: account.api,
      instance: account.instance,
      account: account.account,
    };
  }

  /** The user name of a live access token, or null. */
  userOf(accessToken) {
    const session = this.accessTokens.get(digest(accessToken));
    return session && session.expiresAt > Date.now() ? session.username : null;
  }

  /** Ends the life of every access token, refresh token or both ("access", "refresh", "all"). */
  expire(which) {
    const past = Date.now() - 1;
    if (which === 'access' || which === 'all') for (const session of this.accessTokens.values()) session.expiresAt = past;
    if (which === 'refresh' || which === 'all') for (const session of this.refreshTokens.values()) session.expiresAt = past;
    this.save();
  }

  /**
   * Answers a token request: form is the URLSearchParams of the body.
   * Returns the token answer or throws an OAuthError.
   */
  grant(form, store) {
    const field = (name) => {
      const value = form.get(name);
      if (value === null || value === '') throw new OAuthError(400, 'invalid_request', `The field "${name}" is missing`);
      return value;
    };
    const grantType = field('grant_type');
    if (grantType === 'password') {
      const username = field('username');
      const password = form.get('password') ?? '';
      const scope = field('scope').split(' ').filter(Boolean);
      if (scope.length === 0 || !scope.every((s) => SCOPES.has(s))) {
        throw new OAuthError(400, 'invalid_scope', 'The requested scope is not allowed');
      }
      const account = store.accountByUsername(username);
      if (!account || !verifyPassword(password, account.passwordHash)) {
        throw new OAuthError(400, 'invalid_grant', 'The user name or password is incorrect');
      }
      return this.issue(account);
    }
    if (grantType === 'refresh_token') {
      const username = field('username');
      const refreshToken = field('refresh_token');
      const key = digest(refreshToken);
      const session = this.refreshTokens.get(key);
      if (!session || session.expiresAt <= Date.now() || session.username.toLowerCase() !== username.toLowerCase()) {
        throw new OAuthError(400, 'invalid_grant', 'The refresh token is invalid or has expired');
      }
      this.refreshTokens.delete(key);
      this.save();
      const account = store.accountByUsername(session.username);
      if (!account) throw new OAuthError(400, 'invalid_grant', 'The account no longer exists');
      return this.issue(account);
    }
    throw new OAuthError(400, 'unsupported_grant_type', `The grant type "${grantType}" is not supported`);
  }
}

/** Checks the query of an e-mailed sign-in link request; throws an OAuthError when it is incomplete. */
export function checkSignInLinkRequest(query) {
  for (const name of SIGN_IN_LINK_PARAMETERS) {
    if (!query.get(name)) throw new OAuthError(400, 'invalid_request', `The parameter "${name}" is missing`);
  }
  if (query.get('client_id') !== CLIENT_ID) throw new OAuthError(400, 'unauthorized_client', 'The client is not known');
  const scope = query.get('scope').split(' ').filter(Boolean);
  if (!scope.every((s) => SCOPES.has(s))) throw new OAuthError(400, 'invalid_scope', 'The requested scope is not allowed');
}

/** The scheme and the credential of an Authorization header value. */
export function splitAuthorization(value) {
  if (typeof value !== 'string') return { scheme: null, credential: null };
  const blank = value.indexOf(' ');
  return blank < 0 ? { scheme: value, credential: '' } : { scheme: value.slice(0, blank), credential: value.slice(blank + 1) };
}
