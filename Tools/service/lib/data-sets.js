// The data sets the stand-in serves: the sample data, which the app's tests
// and window flows rely on, or the CRM-sized one made from a seed.

import { CrmStore } from './crm.js';
import { SampleStore } from './store.js';

/**
 * The store of a data set.
 * @param {object} options
 * @param {Date} options.today local midnight that relative dates count from
 * @param {string} options.base the stand-in's origin
 * @param {number|null} [options.crmSeed] with a seed, the CRM-sized data set made from it
 */
export function createStore({ today, base, crmSeed = null }) {
  return crmSeed === null ? new SampleStore({ today, base }) : new CrmStore({ today, base, seed: crmSeed });
}
